// Selection lists, and the highlight of their entries.
#include "host/ui/selection_list.h"

#include "host/display/highlight.h"
#include "host/system/objects.h"
#include "ui/picking.h"

namespace {

void set_highlight(Tag object, bool on) {
  if (!om::is_alive(object)) return;
  const bool is_stock = om::read(object).entity_type() == EntityType::kStock;
  for (const Tag drawn : is_stock ? host::bodies_as_shown(object) : Tags{object}) {
    on ? DSS_HILT_highlight_object(drawn) : DSS_HILT_unhighlight_object(drawn);
  }
}

}  // namespace

SEL_selected_object_s SEL_initialize_selected_object(Tag object) {
  const om::Object& stored = om::read(object);
  return {.object = object, .type = stored.entity_type(), .subtype = stored.subtype()};
}

SEL_list_s::SEL_list_s(const SEL_list_s& other) {
  for (const SEL_selected_object_s& entry : other) SEL_add_to_list(*this, entry);
}

Tags SEL_list_s::tags() const {
  Tags objects;
  for (const SEL_selected_object_s& entry : entries_) objects.push_back(entry.object);
  return objects;
}

const SEL_selected_object_s* SEL_find_in_list(const SEL_list_s& list, Tag object) {
  const auto found = list.index_.find(object);
  return found == list.index_.end() ? nullptr : &*found->second;
}

bool SEL_add_to_list(SEL_list_s& list, const SEL_selected_object_s& entry) {
  if (list.index_.contains(entry.object)) return false;
  list.index_.emplace(entry.object, list.entries_.insert(list.entries_.end(), entry));
  return true;
}

bool SEL_add_to_list(SEL_list_s& list, Tag object) {
  return SEL_add_to_list(list, SEL_initialize_selected_object(object));
}

bool SEL_find_and_remove_from_list(SEL_list_s& list, Tag object) {
  const auto found = list.index_.extract(object);
  if (found) list.entries_.erase(found.mapped());
  return !found.empty();
}

void SEL_free_list(SEL_list_s& list) {
  for (const SEL_selected_object_s& entry : std::exchange(list, {})) {
    SEL_unhighlight_single(entry.object);
  }
}

void SEL_highlight_single(Tag object) { set_highlight(object, true); }
void SEL_unhighlight_single(Tag object) { set_highlight(object, false); }
