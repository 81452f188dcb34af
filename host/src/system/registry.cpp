// The registry, and the console's view of it.
#include "host/system/registry.h"

#include <map>
#include <utility>

#include "system/registry.h"

namespace host {

std::map<std::pair<std::string, std::string>, std::string>& registry_values() {
  static std::map<std::pair<std::string, std::string>, std::string> values;
  return values;
}

}  // namespace host

std::optional<std::string> REG_ask_binary_string(std::string_view key, std::string_view name) {
  const auto& values = host::registry_values();
  const auto found = values.find({std::string{key}, std::string{name}});
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void REG_store_binary_string(std::string_view key, std::string_view name, std::string_view value) {
  host::registry_values()[{std::string{key}, std::string{name}}] = value;
}
