// The stand-in's side of plug-ins and user callbacks.
#pragma once

#include <string>

#include "host/routing/plugins.h"

namespace host {

// The texts of the two listings.
std::string describe_plugins();
std::string describe_callbacks();

}  // namespace host
