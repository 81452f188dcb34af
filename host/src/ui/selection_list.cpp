// Selection lists, and the highlight of their entries.
#include "host/ui/selection_list.h"

#include <algorithm>

#include "host/display/highlight.h"
#include "host/routing/stock.h"
#include "host/system/objects.h"
#include "ui/picking.h"

namespace {

void set_highlight(Tag object, bool on) {
  if (!om::is_alive(object)) return;
  const auto set = on ? DSS_HILT_highlight_object : DSS_HILT_unhighlight_object;
  // Asked of the object's class, so that emptying a long list does not read each object.
  if (!KXS::Routing::IsStock(object)) return set(object);
  for (const Tag body : KXS::Routing::CommonStockUtils::StockBodiesInPlace(object)) {
    set(host::beside(object, body));
  }
}

}  // namespace

SEL_selected_object_s SEL_initialize_selected_object(Tag object) {
  const om::Object& stored = om::read(object);
  // The type from the store's filing, which reads a table by tag rather than the object.
  return {.object = object, .type = om::detail::entity_type(object), .subtype = stored.subtype()};
}

Tags SEL_list_s::tags() const {
  Tags objects;
  objects.reserve(size());
  for (const SEL_selected_object_s& entry : *this) objects.push_back(entry.object);
  return objects;
}

void SEL_list_s::reserve(std::size_t count) {
  if (count <= slots_.capacity()) return;
  // Still twice as much each time, so that many small reservations cost no more than adding.
  slots_.reserve(std::max(count, 2 * slots_.capacity()));
  index_.reserve(count);
}

void SEL_list_s::close_up_holes() {
  std::erase_if(slots_, [](const Slot& slot) { return !slot.is_held; });
  for (std::size_t at = 0; at < slots_.size(); ++at) {
    index_.renumber(slots_[at].entry.object, static_cast<std::uint32_t>(at));
  }
  holes_ = 0;
  newest_ = slots_.empty() ? 0 : slots_.size() - 1;
}

const SEL_selected_object_s* SEL_find_in_list(const SEL_list_s& list, Tag object) {
  const std::uint32_t at = list.index_.find(object);
  return at == host::TagTable::kAbsent ? nullptr : &list.slots_[at].entry;
}

bool SEL_add_to_list(SEL_list_s& list, const SEL_selected_object_s& entry) {
  if (list.index_.contains(entry.object)) return false;
  // Adding may move the entries anyway: then is the time to drop the holes.
  const std::size_t held_up_to = list.empty() ? 0 : list.newest_ + 1;
  list.holes_ -= list.slots_.size() - held_up_to;
  list.slots_.resize(held_up_to);
  constexpr std::size_t kFewHoles = 32;
  if (list.holes_ > kFewHoles && list.holes_ > list.index_.size()) list.close_up_holes();
  list.index_.insert(entry.object, static_cast<std::uint32_t>(list.slots_.size()));
  list.newest_ = list.slots_.size();
  list.slots_.push_back({entry});
  return true;
}

bool SEL_add_to_list(SEL_list_s& list, Tag object) {
  return SEL_add_to_list(list, SEL_initialize_selected_object(object));
}

bool SEL_find_and_remove_from_list(SEL_list_s& list, Tag object) {
  const std::uint32_t at = list.index_.find(object);
  if (at == host::TagTable::kAbsent) return false;
  list.index_.erase(object);
  list.slots_[at].is_held = false;
  ++list.holes_;
  if (at == list.newest_) {
    while (list.newest_ > 0 && !list.slots_[list.newest_].is_held) --list.newest_;
  }
  return true;
}

void SEL_free_list(SEL_list_s& list) {
  for (const SEL_selected_object_s& entry : std::exchange(list, {})) {
    SEL_unhighlight_single(entry.object);
  }
}

void SEL_highlight_single(Tag object) { set_highlight(object, true); }
void SEL_unhighlight_single(Tag object) { set_highlight(object, false); }
