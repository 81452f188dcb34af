// The host's debug tracing, and the named flags with which a site traces one thing while it is on.
#pragma once

#include <string_view>

/// Whether the flag is set; flags count only while tracing is on.
bool DEBUG_ask_flag(std::string_view name);
