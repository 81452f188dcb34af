// The stand-in's side of toolbars.
#pragma once

#include <string>
#include <vector>

namespace host {

// A line for each toolbar that is shown, then for each ticket that is unavailable.
std::vector<std::string> describe_toolbars();

}  // namespace host
