// The objects selected in the routing object selection dialog, with the last action on them.
#include "framework/services/object_selection/tracked_selection.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "framework/services/highlighting.h"
#include "framework/services/tag_lists.h"
#include "host/part/entity_types.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"

namespace {

// Going one way cancels having gone the other.
void note_move(Tag object, TrackedSelection::Moved& this_way, TrackedSelection::Moved& other_way) {
  // Keeps the net change of an action: an object added and then removed within it ends up in
  // neither list, so taking the action back does not touch it.
  if (!other_way.remove(object)) this_way.add(object);
}

}  // namespace

// As long as tags arrive in ascending order, order_ alone tells what is present. The first that
// does not builds the index: after 5 and 9, a 7 gives the places 5 at 0, 9 at 1 and 7 at 2. From
// then on places_ detects repeats.
bool TrackedSelection::Moved::add(Tag object) {
  if (!is_indexed_) {
    // What comes after the last cannot be there already.
    if (order_.empty() ? object != kNullTag : object > order_.back()) {
      order_.push_back(object);
      return true;
    }
    index();
  }
  if (!places_.insert(object, static_cast<std::uint32_t>(order_.size()))) return false;
  order_.push_back(object);
  return true;
}

// Without an index order_ is ascending, so a binary search settles whether the tag is there.
bool TrackedSelection::Moved::remove(Tag object) {
  if (!is_indexed_) {
    if (!std::ranges::binary_search(order_, object)) return false;
    index();
  }
  const std::uint32_t at = places_.find(object);
  if (at == host::TagTable::kAbsent) return false;
  places_.erase(object);
  // The gap keeps the places of the later tags valid, and tags() skips it. Gaps break the
  // ascending order, which is why the index is built before the first removal.
  order_[at] = kNullTag;
  // With nothing left the gaps are dropped as well, and adding can go back to the way without an
  // index.
  if (places_.empty()) {
    order_.clear();
    is_indexed_ = false;
  }
  return true;
}

void TrackedSelection::Moved::reserve_more(std::size_t count) {
  const std::size_t wanted = order_.size() + count;
  // Still twice as much each time, so that many small reservations cost no more than adding.
  if (wanted > order_.capacity()) order_.reserve(std::max(wanted, 2 * order_.capacity()));
  if (is_indexed_) places_.reserve(places_.size() + count);
}

void TrackedSelection::Moved::index() {
  places_.reserve(order_.size());
  for (std::size_t at = 0; at < order_.size(); ++at) {
    places_.insert(order_[at], static_cast<std::uint32_t>(at));
  }
  is_indexed_ = true;
}

Tags TrackedSelection::Moved::tags() const {
  // Gaps exist only while there is an index, so here the list can be returned as it is.
  if (!is_indexed_) return order_;
  Tags objects;
  objects.reserve(places_.size());
  std::ranges::copy_if(order_, std::back_inserter(objects), [](Tag object) { return object; });
  return objects;
}

Tags stock_on_segments(std::span<const Tag> objects) {
  Tags stocks;
  for (const Tag object : objects) {
    const std::span<const Tag> on_segment =
        ROUTE_segment_stocks_in_place(object);  // none unless a segment
    stocks.insert(stocks.end(), on_segment.begin(), on_segment.end());
  }
  return first_of_each(std::move(stocks));
}

Tags TrackedSelection::stock_on_selected_segments() const {
  Tags stocks;
  for (const SEL_selected_object_s& entry : list_) {
    // The entry knows the type of its own object, and only a segment has stock of its own.
    if (route_kind_of(entry.type) != RouteKinds::kSegments) continue;
    const std::span<const Tag> on_segment = ROUTE_segment_stocks_in_place(entry.object);
    stocks.insert(stocks.end(), on_segment.begin(), on_segment.end());
  }
  return first_of_each(std::move(stocks));
}

// Highlights just the objects that were not selected before, since add_shown() returns those.
void TrackedSelection::add(std::span<const Tag> objects) { highlight_as_shown(add_shown(objects)); }

Tags TrackedSelection::add_shown(std::span<const Tag> objects) {
  Tags added;
  for (const Tag object : objects) {
    // An object already selected is not recorded, so taking the action back leaves it selected.
    if (!SEL_add_to_list(list_, object)) continue;
    note_move(object, current_.added, current_.removed);
    added.push_back(object);
  }
  return added;
}

void TrackedSelection::remove(std::span<const Tag> objects) {
  for (const Tag object : objects) {
    if (object != kNullTag && SEL_find_and_remove_from_list(list_, object)) {
      note_move(object, current_.removed, current_.added);
    }
  }
  // Covers all the objects passed, including those that were not on the list.
  unhighlight_as_shown(objects);
}

// Only records the event for the last action; the list and the highlighting are not touched here.
void TrackedSelection::note(const SelectionEvent& event) {
  current_.added.reserve_more(event.selected.size());
  current_.removed.reserve_more(event.deselected.size());
  for (const Tag object : event.selected) note_move(object, current_.added, current_.removed);
  for (const Tag object : event.deselected) note_move(object, current_.removed, current_.added);
}

void TrackedSelection::clear(StockHighlight stock) {
  // Has to come before the list is freed, as the stock is found through the segments on it.
  if (stock == StockHighlight::kOn) unhighlight_as_shown(stock_on_selected_segments());
  SEL_free_list(list_);
  current_ = last_ = {};
}

void TrackedSelection::take_back_last_action() {
  const Change last = std::exchange(last_, {});
  // add() and remove() record what they do in current_. Putting the old value back at the end
  // keeps the taking back from counting as part of the next action.
  const Change unfinished = current_;
  add(last.removed.tags());
  remove(last.added.tags());
  // The stock on the segments just removed loses its highlight too, even where it was not itself
  // among the added objects.
  unhighlight_as_shown(stock_on_segments(last.added.tags()));
  current_ = unfinished;
}

Tags TrackedSelection::collect(Scope scope, Collected collected) {
  Tags objects;
  Tags out_of_scope;
  for (const SEL_selected_object_s& entry : list_) {
    const Tag object = ROUTE_scope_object(entry.object, scope);
    if (!object) {
      // Collected first and removed after the loop, because remove() changes the list being
      // walked.
      out_of_scope.push_back(entry.object);
      continue;
    }
    // The entry knows the type of its own object.
    const EntityType type = object == entry.object ? entry.type : RM_ask_entity_type(object);
    if (collected == Collected::kSegments) {
      if (route_kind_of(type) == RouteKinds::kSegments) objects.push_back(object);
      continue;
    }
    // A solid or feature is replaced by its stock. Two solids of one stock give the same tag
    // twice, which the unique below reduces to one, and a null result is erased.
    const bool stands_for_stock = type == EntityType::kSolid || type == EntityType::kFeature;
    objects.push_back(stands_for_stock ? ROUTE_ask_object_stock(object) : object);
  }
  std::erase(objects, kNullTag);
  // The list is often in order of tag already, as selecting all leaves it.
  if (!std::ranges::is_sorted(objects)) std::ranges::sort(objects);
  const auto repeated = std::ranges::unique(objects);
  objects.erase(repeated.begin(), repeated.end());
  remove(out_of_scope);
  return objects;
}

void TrackedSelection::restore(Snapshot snapshot) {
  SEL_free_list(list_);
  list_ = std::move(snapshot.list);
  // Calls the highlighting directly and not add(), so that nothing is recorded as a change.
  highlight_as_shown(list_.tags());
  current_ = std::move(snapshot.current);
  last_ = std::move(snapshot.last);
}
