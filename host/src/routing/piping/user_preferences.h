// The routing preferences that a scenario gives the piping tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// An empty list takes the preference away.
void set_user_preference(std::string_view name, std::vector<std::string> values);

}  // namespace host
