// Taking file names apart.
#pragma once

#include <string>
#include <string_view>

/// Without its directory and its extension.
std::string CFI_get_simple_name(std::string_view path);
/// Empty for a name that has none.
std::string CFI_ask_directory(std::string_view path);

bool CFI_file_exists(std::string_view path);
/// By the rules of the strictest file system. The empty name, for no folder, is valid.
bool CFI_is_valid_folder_name(std::string_view name);
