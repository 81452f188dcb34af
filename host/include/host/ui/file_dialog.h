// The host's file dialog of exchange files, in which the user names a file and chooses its type
// among those that the dialog's filter offers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/system/file_names.h"

struct FileDialogAnswer {
  std::string file_name;  ///< as the user typed it
  HostFileType type = HostFileType::kAnyFile;
};
/// The dialog starts with `name` and offers the types of `filter`, the first chosen; nothing
/// unless the user ends it with OK.
std::optional<FileDialogAnswer> BUI_create_file_dialog(HostFileType filter, std::string_view cue,
                                                       std::string_view title,
                                                       std::string_view name);
