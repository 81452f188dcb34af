// Lookups by a key such as a name, which follow renames and undo without being told of them:
// every key that an object is given is noted, and a lookup keeps only the live objects that still
// have it. A lookup forgets the dead objects that it passes, and an undo that brings one back
// notes it again, so that a lookup costs what the live objects cost, not what undo took back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/routing/electrical/devices.h"
#include "host/system/objects.h"
#include "host/system/tag.h"

namespace host::electrical {

using KXS::Routing::Electrical::ListType;

class KeyIndex {
 public:
  // The object's key now; none for an object that the index does not cover.
  using KeyOf = std::function<std::optional<std::string>(Tag)>;

  // `covers` tells the classes of the objects that are noted.
  KeyIndex(om::detail::ClassTest covers, KeyOf key_of);
  KeyIndex(const KeyIndex&) = delete;
  KeyIndex& operator=(const KeyIndex&) = delete;

  void note(const std::string& key, Tag object);
  // Oldest first.
  Tags find(const std::string& key);

 private:
  // Drops the dead from the objects noted under `key`; those that an undo may bring back wait in
  // dormant_ with the key.
  void forget_dead(const std::string& key, Tags& objects);
  void revive(Tag object);

  KeyOf key_of_;
  std::unordered_map<std::string, Tags> entries_;  // each ascending, so oldest first
  std::unordered_map<Tag, std::vector<std::string>> dormant_;
};

// Devices by their names.
KeyIndex& device_names();
// Connectors by their device id and connector id.
KeyIndex& connector_ids();
std::string connector_key(const std::string& device_id, const std::string& connector_id);
// Route-list formats by their list and name, and filters by their name.
KeyIndex& format_names();
std::string format_key(ListType list, const std::string& name);
KeyIndex& filter_names();

}  // namespace host::electrical
