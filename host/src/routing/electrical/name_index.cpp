// The electrical model's lookups by name and by connector ids, and the route lists' by name.
#include "routing/electrical/name_index.h"

#include "routing/electrical/model.h"

namespace host::electrical {

Tags KeyIndex::find(const std::string& key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return {};
  Tags objects;
  for (const Tag object : found->second) {
    if (key_of_(object) == key) objects.push_back(object);
  }
  return objects;
}

KeyIndex& device_names() {
  static KeyIndex index{[](Tag object) -> std::optional<std::string> {
    const auto* device = om::find<SingleDevice>(object);
    if (!device) return std::nullopt;
    return device->name;
  }};
  return index;
}

std::string connector_key(const std::string& device_id, const std::string& connector_id) {
  return device_id + '\n' + connector_id;
}

KeyIndex& connector_ids() {
  static KeyIndex index{[](Tag object) -> std::optional<std::string> {
    const auto* connector = om::find<ConnectorDevice>(object);
    if (!connector) return std::nullopt;
    return connector_key(connector->device_id, connector->connector_id);
  }};
  return index;
}

std::string format_key(ListType list, const std::string& name) {
  return std::to_string(static_cast<int>(list)) + '\n' + name;
}

KeyIndex& format_names() {
  static KeyIndex index{[](Tag object) -> std::optional<std::string> {
    const auto* format = om::find<RouteListFormat>(object);
    if (!format) return std::nullopt;
    return format_key(format->list, format->name);
  }};
  return index;
}

KeyIndex& filter_names() {
  static KeyIndex index{[](Tag object) -> std::optional<std::string> {
    const auto* filter = om::find<RouteListFilter>(object);
    if (!filter) return std::nullopt;
    return filter->name;
  }};
  return index;
}

}  // namespace host::electrical
