// The stand-in's side of the brackets in which commands run.
#pragma once

#include <string>
#include <vector>

namespace host {

// The names of the open ones, outermost first.
const std::vector<std::string>& open_brackets();

}  // namespace host
