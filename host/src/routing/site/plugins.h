// The stand-in's side of plug-ins and user callbacks.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "host/routing/plugins.h"

namespace host {

// What the function table holds under a callback's name; under a plug-in's it holds a Plugin.
using RoutingCallback = std::function<int(std::span<const Tag>)>;

// The texts of the two listings.
std::string describe_plugins();
std::string describe_callbacks();

}  // namespace host
