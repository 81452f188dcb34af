// Taking file names apart.
#pragma once

#include <string>
#include <string_view>

/// Without its directory and its extension.
std::string CFI_get_simple_name(std::string_view path);
/// Empty for a name that has none.
std::string CFI_ask_directory(std::string_view path);

bool CFI_file_exists(std::string_view path);

/// The host's kinds of file, each with its own wildcard, folder and extension.
enum class HostFileType {
  kAnyFile = 181,
  kRouteListFile = 53,
  kConnectionList = 62,
  kComponentList = 63,
  kZeqxml = 163,
};
/// The name with the extension of the kind, unless it has that already.
std::string CFI_add_extension(std::string_view name, HostFileType type);
/// False when there was no such file or it could not be removed.
bool CFI_delete_file(std::string_view name, HostFileType type);
/// By the rules of the strictest file system. The empty name, for no folder, is valid.
bool CFI_is_valid_folder_name(std::string_view name);

/// The folders that the host keeps for its file dialogs.
enum class DefaultDirectory { kWorking = 1 };
/// The folder in which the host started, until another is set.
std::string CFI_get_default_directory(DefaultDirectory kind);
/// False, keeping the old one, when the folder does not exist.
bool CFI_set_default_directory(DefaultDirectory kind, std::string_view folder);
/// 0 when the folder exists.
int CFI_ask_directory_exist(std::string_view folder);

/// False when the variable cannot be set.
bool ENV_set_variable(std::string_view name, std::string_view value);

/// The folder for files that live no longer than the session; the setting "temporary-folder".
std::string CFI_ask_temporary_directory();
