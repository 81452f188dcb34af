// Taking file names apart.
#include "host/system/file_names.h"

#include <filesystem>

std::string CFI_get_simple_name(std::string_view path) {
  return std::filesystem::path{path}.stem().string();
}

std::string CFI_ask_directory(std::string_view path) {
  return std::filesystem::path{path}.parent_path().string();
}
