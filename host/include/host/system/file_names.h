// Taking file names apart.
#pragma once

#include <string>
#include <string_view>

/// Without its directory and its extension.
std::string CFI_get_simple_name(std::string_view path);
/// Empty for a name that has none.
std::string CFI_ask_directory(std::string_view path);

bool CFI_file_exists(std::string_view path);

/// The host's kinds of file. The two list types stand for all the files of a route list in the
/// file dialogs, which offer the types of that list.
enum class HostFileType {
  kAnyFile = 0,  // whatever its extension says
  kRouteListFile = 53,
  kConnectionList = 62,
  kComponentList = 63,
  kZeqxml = 163,
  kXml = 181,
  kConnectionListFile = 187,
  kComponentListFile = 188,
  kRoutingNetlist = 374,
};
/// The extension of a type, without its dot; empty for kAnyFile and the list types.
std::string CFI_ask_extension(HostFileType type);
/// The name with the type's extension, unless it ends with it already.
std::string CFI_add_extension(std::string_view name, HostFileType type);
/// The name without the type's extension, where it ends with it.
std::string CFI_remove_extension(std::string_view name, HostFileType type);
/// The type of a file by its extension, compared exactly; kAnyFile for none that is known.
HostFileType CFI_get_file_type(std::string_view name);
/// Deletes the file of that name, when it is there; the type says what it is to the host. False
/// when no file was removed.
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
