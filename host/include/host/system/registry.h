// The user's registry: values under keys that last from one run of the host to the next. The
// stand-in keeps them for the life of the process, which is one run of a scenario.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// None when the key has no such value.
std::optional<std::string> REG_ask_binary_string(std::string_view key, std::string_view name);
void REG_store_binary_string(std::string_view key, std::string_view name, std::string_view value);
