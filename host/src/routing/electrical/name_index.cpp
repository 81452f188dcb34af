// The electrical model's lookups by name and by connector ids, and the route lists' by name.
#include "routing/electrical/name_index.h"

#include <algorithm>

#include "routing/electrical/model.h"
#include "system/store.h"

namespace host::electrical {
namespace {

// Keeps the list ascending and free of duplicates, which gives lookups their oldest-first order. A
// tag above the last is appended at once; otherwise a binary search finds its place: noting 7 in
// {3, 5, 9} gives {3, 5, 7, 9}, and noting 5 again changes nothing.
void insert_in_order(Tags& objects, Tag object) {
  if (objects.empty() || objects.back() < object) {
    objects.push_back(object);
    return;
  }
  const auto place = std::ranges::lower_bound(objects, object);
  if (place == objects.end() || *place != object) objects.insert(place, object);
}

}  // namespace

KeyIndex::KeyIndex(om::detail::ClassTest covers, KeyOf key_of) : key_of_{std::move(key_of)} {
  // The callback holds `this`, so an index must outlive the watch; those below are allocated once
  // and never deleted.
  watch_revivals(covers, [this](Tag object) { revive(object); });
}

// Leaves the object under its earlier keys too: after a rename from A to B it stands under both,
// and find() decides by its key of the moment.
void KeyIndex::note(const std::string& key, Tag object) { insert_in_order(entries_[key], object); }

Tags KeyIndex::find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return {};
  forget_dead(key, found->second);
  Tags objects;
  for (const Tag object : found->second) {
    // An object with another key now is left out of the result but stays in the entry, since
    // undoing a rename can make this key right again without a new note.
    if (key_of_(object) == key) objects.push_back(object);
  }
  // Tests what is still noted, not what was found: an entry whose live objects have all been
  // renamed is kept.
  if (found->second.empty()) entries_.erase(found);
  return objects;
}

void KeyIndex::forget_dead(const std::string& key, Tags& objects) {
  std::erase_if(objects, [&](Tag object) {
    if (om::is_alive(object)) return false;
    // Only the key being looked up is set aside; the object's other keys follow when their own
    // lookups pass it.
    if (may_come_back(object)) dormant_[object].push_back(key);
    return true;
  });
}

void KeyIndex::revive(Tag object) {
  if (dormant_.empty()) return;
  const auto found = dormant_.find(object);
  if (found == dormant_.end()) return;
  // The entry may have been erased while the object was dead, so it is made again if need be. The
  // object may also be older than those noted since, hence the ordered insert.
  for (const std::string& key : found->second) insert_in_order(entries_[key], object);
  dormant_.erase(found);
}

KeyIndex& device_names() {
  static KeyIndex& index = *new KeyIndex{om::detail::is_of_class<SingleDevice>,
                                         [](Tag object) -> std::optional<std::string> {
                                           const auto* device = om::find<SingleDevice>(object);
                                           if (!device) return std::nullopt;
                                           return device->name;
                                         }};
  return index;
}

// The line break keeps pairs apart that would read the same when run together, such as "A1" with
// "2" and "A" with "12".
std::string connector_key(const std::string& device_id, const std::string& connector_id) {
  return device_id + '\n' + connector_id;
}

KeyIndex& connector_ids() {
  static KeyIndex& index = *new KeyIndex{
      om::detail::is_of_class<ConnectorDevice>, [](Tag object) -> std::optional<std::string> {
        const auto* connector = om::find<ConnectorDevice>(object);
        if (!connector) return std::nullopt;
        return connector_key(connector->device_id, connector->connector_id);
      }};
  return index;
}

// The list's number holds no line break, so the first one ends it whatever the name contains, and
// equal names in two lists get different keys.
std::string format_key(ListType list, const std::string& name) {
  return std::to_string(static_cast<int>(list)) + '\n' + name;
}

KeyIndex& format_names() {
  static KeyIndex& index = *new KeyIndex{om::detail::is_of_class<RouteListFormat>,
                                         [](Tag object) -> std::optional<std::string> {
                                           const auto* format = om::find<RouteListFormat>(object);
                                           if (!format) return std::nullopt;
                                           return format_key(format->list, format->name);
                                         }};
  return index;
}

KeyIndex& filter_names() {
  static KeyIndex& index = *new KeyIndex{om::detail::is_of_class<RouteListFilter>,
                                         [](Tag object) -> std::optional<std::string> {
                                           const auto* filter = om::find<RouteListFilter>(object);
                                           if (!filter) return std::nullopt;
                                           return filter->name;
                                         }};
  return index;
}

}  // namespace host::electrical
