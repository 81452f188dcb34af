// The one log of inverse changes. An undo mark is a position in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace host::change_log {

using Position = std::size_t;

// Starts logging, if need be, and opens a new epoch.
Position checkpoint();
// Runs the inverses after `position`, newest first, and opens a new epoch.
void roll_back_to(Position position);
// Forgets everything and logs nothing until the next checkpoint.
void stop();

bool is_recording();
void append(std::function<void()> inverse);

// An object needs one before-image in each epoch.
std::uint64_t epoch();

}  // namespace host::change_log
