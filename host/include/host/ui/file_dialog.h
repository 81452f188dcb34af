// The host's file dialog of exchange files, in which the user names a file and chooses its type
// among those that the dialog's filter offers, and the file types with their extensions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The host's file types. A filter groups the types of one list's files.
enum class FileType {
  kAnyFile = 0,  // whatever its extension says
  kConnectionListFilter = 62,
  kComponentListFilter = 63,
  kZeqxml = 163,
  kXml = 181,
  kConnectionListFile = 187,
  kComponentListFile = 188,
  kRoutingNetlist = 374,
};

struct FileDialogAnswer {
  std::string file_name;  ///< as the user typed it
  FileType type = FileType::kAnyFile;
};
/// The dialog starts with `name` and offers the types of `filter`, the first chosen; nothing
/// unless the user ends it with OK.
std::optional<FileDialogAnswer> BUI_create_file_dialog(FileType filter, std::string_view cue,
                                                       std::string_view title,
                                                       std::string_view name);

/// The extension of a type, without its dot; empty for kAnyFile and the filters.
std::string CFI_ask_extension(FileType type);
/// The name with the type's extension, unless it ends with it already.
std::string CFI_add_extension(std::string_view name, FileType type);
/// The name without the type's extension, where it ends with it.
std::string CFI_remove_extension(std::string_view name, FileType type);
/// The type of a file by its extension, compared exactly; kAnyFile for none that is known.
FileType CFI_get_file_type(std::string_view name);
/// Deletes the file, when it is there; the type says what it is to the host.
void CFI_delete_file(std::string_view name, FileType type);
