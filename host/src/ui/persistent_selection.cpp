// The persistent selection and its clients.
#include "host/ui/persistent_selection.h"

#include <map>

#include "host/system/objects.h"
#include "ui/picking.h"

namespace {

SEL_list_s selected;

std::map<PscmClientId, PSCM_registration_s>& clients() {
  // Never destroyed: a library's client may outlive this file's statics.
  static auto& by_id = *new std::map<PscmClientId, PSCM_registration_s>;
  return by_id;
}

Tag interest_of(const PSCM_registration_s& client, Tag object) {
  return client.filter ? client.filter(object) : object;
}

// A client may come or go while they are being told.
void notify_clients(PscmReason reason, Tag object) {
  for (const auto& [id, client] : std::map{clients()}) {
    if (!clients().contains(id)) continue;
    const Tag told = object ? interest_of(client, object) : kNullTag;
    if (told || !object) client.notify(reason, told);
  }
}

}  // namespace

// Undo takes objects away without telling anyone, so the dead are looked for here.
const SEL_list_s& SEL_ask_persistent_list() {
  for (const Tag object : selected.tags()) {
    if (!om::is_alive(object)) SEL_find_and_remove_from_list(selected, object);
  }
  return selected;
}

Tags SEL_PSCM_ask_tags_in_persistent_list() { return SEL_ask_persistent_list().tags(); }
int SEL_PSCM_ask_persistent_count() { return static_cast<int>(SEL_ask_persistent_list().size()); }

void host::add_to_persistent_selection(const SEL_selected_object_s& entry) {
  if (!SEL_add_to_list(selected, entry)) return;
  SEL_highlight_single(entry.object);
  notify_clients(PscmReason::kSelected, entry.object);
}

void PSCM_tag_selected(Tag object) {
  host::add_to_persistent_selection(SEL_initialize_selected_object(object));
}

void PSCM_tags_selected(std::span<const Tag> objects) {
  for (const Tag object : objects) PSCM_tag_selected(object);
}

void PSCM_tag_deselected(Tag object) {
  if (!SEL_find_and_remove_from_list(selected, object)) return;
  SEL_unhighlight_single(object);
  notify_clients(PscmReason::kDeselected, object);
}

void PSCM_remove_all_objects(PscmClientId client) {
  if (client == kAllPscmClients) {
    if (selected.empty()) return;
    SEL_free_list(selected);
    return notify_clients(PscmReason::kCleared, kNullTag);
  }
  for (const Tag object : SEL_PSCM_ask_tags_in_persistent_list()) {
    const auto found = clients().find(client);
    if (found != clients().end() && interest_of(found->second, object)) PSCM_tag_deselected(object);
  }
}

PscmClient::PscmClient(PSCM_registration_s registration) {
  static PscmClientId last_id = 0;
  id_ = ++last_id;
  clients().emplace(id_, std::move(registration));
}

PscmClient::~PscmClient() { clients().erase(id_); }
