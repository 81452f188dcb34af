// The stress drivers. Each prints what it finds, and gives the number of its findings.
#pragma once

#include <string>

namespace stress {

// Replays a scenario with the Nth change of each of its commands failing, for a sample of N.
int fail_each_change(const std::string& scenario);

// For each of `seeds` seeds, a user who does `actions` things at random in an application:
// mechanical, or electrical or logical with their navigators open. A finding is printed as a
// scenario that replays it.
int play_at_random(const std::string& application, int first_seed, int seeds, int actions);

// Prints the scenario that the random user of `seed` plays, whether or not it finds anything.
int print_random_user(const std::string& application, int seed, int actions);

}  // namespace stress
