// The dialogs in which the user names a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/system/file_names.h"

/// The path that the user entered; nothing unless the box ended with OK. The filter, such as
/// "*.prt", chooses the files that the box lists.
std::optional<std::string> BUI_create_filebox(std::string_view title, std::string_view prompt,
                                              std::string_view filter = {});

struct FileBoxAnswer {
  std::string file_name;
  std::string pattern;  ///< as the box left it
};
/// A file box that lists the files of `pattern`, a folder and a wildcard such as "*.fmt".
std::optional<FileBoxAnswer> UI_create_filebox(std::string_view title, std::string_view prompt,
                                               std::string_view pattern,
                                               std::string_view start = {});

/// A file box for files of the type, starting with `name`.
std::optional<std::string> UI_create_filebox_of_type(HostFileType type, std::string_view title,
                                                     std::string_view label, std::string_view name);

/// The folder that the user chose, starting from `start`; nothing unless the box ended with OK.
std::optional<std::string> MT_create_directory_dialog(std::string_view title,
                                                      std::string_view prompt,
                                                      std::string_view start);

struct NewComponentAnswer {
  enum class Code { kCancel = 0, kBack = 1, kOk = 2, kApply = 3, kBrowse = 4 };

  Code code = Code::kCancel;
  std::string file_name;  ///< after OK and Apply
};

/// Asks for the file of a new component. With `kBrowse` the user wants a file box instead.
NewComponentAnswer REPLACE_new_component_dialog();

struct PartFileAnswer {
  enum class Code { kCancel = 1, kOk = 2, kApply = 3, kBrowse = 4 };

  Code code = Code::kCancel;
  std::string file_name;  ///< after OK and Apply; in PDM mode the PDM system's own name of it
};

/// Asks for a part file to open. With `kBrowse` the user wants a file box instead.
PartFileAnswer REPLACE_select_part_file_dialog(std::string_view title, std::string_view cue);
