// The registry's values by key and name, for the console.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace host {

std::map<std::pair<std::string, std::string>, std::string>& registry_values();

}  // namespace host
