// The routing preferences that a scenario gives the piping tools, and the warning of a missing one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// An empty list takes the preference away.
void set_user_preference(std::string_view name, std::vector<std::string> values);

// How the user hears that a preference that a piping tool needs is missing or empty. The user
// interface installs it, since the routing model shows no dialog of its own.
void set_missing_preference_warning(std::function<void(std::string_view)> warn);
void warn_of_missing_preference(std::string_view name);

}  // namespace host
