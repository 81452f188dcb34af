// Taking file names apart.
#include "host/system/file_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "system/settings.h"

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

namespace {

struct Extension {
  HostFileType type;
  const char* extension;
};

constexpr Extension kExtensions[] = {
    {HostFileType::kConnectionListFile, "rcl"}, {HostFileType::kComponentListFile, "rpl"},
    {HostFileType::kZeqxml, "zeqxml"},          {HostFileType::kXml, "xml"},
    {HostFileType::kRoutingNetlist, "net"},
};

bool ends_with_extension(std::string_view name, std::string_view extension) {
  return !extension.empty() && name.size() > extension.size() && name.ends_with(extension) &&
         name[name.size() - extension.size() - 1] == '.';
}

}  // namespace

std::string CFI_ask_extension(HostFileType type) {
  const auto found = std::ranges::find(kExtensions, type, &Extension::type);
  return found != std::end(kExtensions) ? found->extension : "";
}

std::string CFI_add_extension(std::string_view name, HostFileType type) {
  const std::string extension = CFI_ask_extension(type);
  if (extension.empty() || ends_with_extension(name, extension)) return std::string{name};
  return std::string{name} + "." + extension;
}

std::string CFI_remove_extension(std::string_view name, HostFileType type) {
  const std::string extension = CFI_ask_extension(type);
  if (!ends_with_extension(name, extension)) return std::string{name};
  return std::string{name.substr(0, name.size() - extension.size() - 1)};
}

HostFileType CFI_get_file_type(std::string_view name) {
  for (const Extension& row : kExtensions) {
    if (ends_with_extension(name, row.extension)) return row.type;
  }
  return HostFileType::kAnyFile;
}

bool CFI_delete_file(std::string_view name, HostFileType /*type*/) {
  std::error_code ignored;
  return std::filesystem::remove(name, ignored);
}

bool CFI_is_valid_folder_name(std::string_view name) {
  return name.find_first_of("<>\"|?*") == name.npos &&
         std::ranges::none_of(name, [](unsigned char c) { return std::iscntrl(c); });
}

namespace {

constexpr int kExists = 0;
constexpr int kMissing = 1;

std::string& working_directory() {
  static std::string folder = std::filesystem::current_path().string();
  return folder;
}

}  // namespace

std::string CFI_get_default_directory(DefaultDirectory /*kind*/) { return working_directory(); }

bool CFI_set_default_directory(DefaultDirectory /*kind*/, std::string_view folder) {
  if (CFI_ask_directory_exist(folder) != kExists) return false;
  working_directory() = folder;
  return true;
}

int CFI_ask_directory_exist(std::string_view folder) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::path{folder}, error) ? kExists : kMissing;
}

bool ENV_set_variable(std::string_view name, std::string_view value) {
  return setenv(std::string{name}.c_str(), std::string{value}.c_str(), 1) == 0;
}

namespace {
host::Setting<std::string> temporary_folder{"temporary-folder",
                                            std::filesystem::temp_directory_path().string()};
}  // namespace

std::string CFI_ask_temporary_directory() { return temporary_folder.value; }
