// The persistent selection and its clients.
#include "host/ui/persistent_selection.h"

#include <map>
#include <memory>

#include "host/part/occurrences.h"
#include "host/system/objects.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/picking.h"

namespace {

SEL_list_s selected;

// Shared, so that a client that is deregistered while it is told lives until it returns.
using Client = std::shared_ptr<const PSCM_registration_s>;

std::map<PscmClientId, Client>& clients() {
  // Never destroyed: a library's client may outlive this file's statics.
  static auto& by_id = *new std::map<PscmClientId, Client>;
  return by_id;
}
const host::Registrations kClients{"selection clients",
                                   [] { return static_cast<int>(clients().size()); }};

PscmClientId last_id = 0;

// The null tag when the client does not care for the object.
Tag interest_of(const PSCM_registration_s& client, Tag object) {
  Tag told = object;
  if (!client.filter) return told;
  return client.filter(object, told) == PscmInterest::kInterested ? told : kNullTag;
}

// A client may come or go while they are being told: those that go are passed over, and those
// that come hear of the next change only.
void notify_clients(PscmReason reason, Tag object, PscmClientId except = kAllPscmClients) {
  const PscmClientId last = last_id;
  for (auto next = clients().begin(); next != clients().end() && next->first <= last;) {
    const PscmClientId id = next->first;
    const Client client = next->second;
    if (id != except) {
      const Tag told = object ? interest_of(*client, object) : kNullTag;
      if (told || !object) client->notify(reason, told);
    }
    next = clients().upper_bound(id);
  }
}

}  // namespace

// Undo takes objects away without telling anyone, so the dead are looked for here.
const SEL_list_s& SEL_ask_persistent_list() {
  Tags dead;
  for (const SEL_selected_object_s& entry : selected) {
    if (!om::is_alive(entry.object)) dead.push_back(entry.object);
  }
  for (const Tag object : dead) SEL_find_and_remove_from_list(selected, object);
  return selected;
}

Tags SEL_PSCM_ask_tags_in_persistent_list() { return SEL_ask_persistent_list().tags(); }
int SEL_PSCM_ask_persistent_count() { return static_cast<int>(SEL_ask_persistent_list().size()); }

void host::add_to_persistent_selection(const SEL_selected_object_s& entry) {
  if (!SEL_add_to_list(selected, entry)) return;
  SEL_highlight_single(entry.object);
  notify_clients(PscmReason::kSelected, entry.object);
}

void host::make_room_in_persistent_selection(std::size_t count) {
  selected.reserve(selected.size() + count);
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

namespace {
host::Setting<bool> skip_clearing{"selection.skip-clearing", false};
}  // namespace

bool SEL_get_skip_clearing_psls() { return skip_clearing.value; }
void SEL_set_skip_clearing_psls(bool skip) { skip_clearing.value = skip; }

void PSCM_remove_all_objects(PscmClientId client) {
  if (client == kAllPscmClients) {
    if (selected.empty()) return;
    SEL_free_list(selected);
    return notify_clients(PscmReason::kCleared, kNullTag);
  }
  for (const Tag object : SEL_PSCM_ask_tags_in_persistent_list()) {
    const auto found = clients().find(client);
    if (found != clients().end() && interest_of(*found->second, object)) {
      PSCM_tag_deselected(object);
    }
  }
}

bool PSCM_is_on_list(bool or_prototype, Tag object) {
  const auto is_listed = [](Tag tag) {
    return tag != kNullTag && SEL_find_in_list(selected, tag) && om::is_alive(tag);
  };
  if (is_listed(object)) return true;
  return or_prototype && OCC_is_occurrence(object) && is_listed(OCC_ask_prototype_of_occ(object));
}

PscmClientId PSCM_client_register(PSCM_registration_s registration) {
  clients().emplace(++last_id,
                    std::make_shared<const PSCM_registration_s>(std::move(registration)));
  return last_id;
}

void PSCM_client_deregister(PscmClientId client) { clients().erase(client); }

void PSCM_notify_user_event(PscmReason reason, PscmClientId sender) {
  notify_clients(reason, kNullTag, sender);
}

PscmClient::PscmClient(PSCM_registration_s registration)
    : id_{PSCM_client_register(std::move(registration))} {}

PscmClient::~PscmClient() { PSCM_client_deregister(id_); }
