// The stand-in's side of plug-ins and user callbacks.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "host/routing/plugins.h"
#include "system/modules.h"

namespace host {

// What the function table holds under the name, when it is a `Function`; else empty.
template <class Function>
Function named_function(std::string_view name) {
  const std::any entry = find_named_function(name);
  const Function* function = std::any_cast<Function>(&entry);
  return function ? *function : nullptr;
}

// The texts of the two listings.
std::string describe_plugins();
std::string describe_callbacks();

}  // namespace host
