// The stand-in's side of the help contexts.
#pragma once

#include <string>
#include <vector>

namespace host {

const std::vector<std::string>& help_contexts();  // the one in force last

}  // namespace host
