// Taking file names apart.
#include "host/system/file_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::string CFI_get_simple_name(std::string_view path) {
  return std::filesystem::path{path}.stem().string();
}

std::string CFI_ask_directory(std::string_view path) {
  return std::filesystem::path{path}.parent_path().string();
}

bool CFI_file_exists(std::string_view path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool CFI_is_valid_folder_name(std::string_view name) {
  return name.find_first_of("<>\"|?*") == name.npos &&
         std::ranges::none_of(name, [](unsigned char c) { return std::iscntrl(c); });
}
