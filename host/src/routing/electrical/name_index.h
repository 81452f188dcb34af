// Lookups by a key such as a name, which follow renames and undo without being told of them:
// every key that an object is given is noted, and a lookup keeps only the live objects that still
// have it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/routing/electrical/devices.h"
#include "host/system/tag.h"

namespace host::electrical {

using KXS::Routing::Electrical::ListType;

class KeyIndex {
 public:
  // The object's key now; none for an object that the index does not cover.
  using KeyOf = std::function<std::optional<std::string>(Tag)>;

  explicit KeyIndex(KeyOf key_of) : key_of_{std::move(key_of)} {}

  void note(const std::string& key, Tag object) { entries_[key].insert(object); }
  // Oldest first.
  Tags find(const std::string& key) const;

 private:
  KeyOf key_of_;
  std::unordered_map<std::string, TagSet> entries_;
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
