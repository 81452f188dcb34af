// The routing model's files of route-list display formats and filters. A file is comment lines
// (each beginning with "!") and blocks, each a heading, its lines and an empty line:
//
//   Connection List Display Format = Short       (or "Component List Display Format")
//   unique_id, Wire, 1, 12, 0                    field, title, column order, width, sort order
//
//   Route List Filter = Long
//   ( length != 0 )                              the clause
//
// Blocks of other kinds (such as file formats) are passed over.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/system/tag.h"

// What RLIST_load_objects_maybe reads, added together.
enum RlistLoadKind : int {
  kRlistLoadConnectionList = 2,
  kRlistLoadComponentList = 4,
  kRlistLoadDisplayFormats = 16,
  kRlistLoadFilters = 32,
};

// Makes in the work part the formats (of the lists that `kind` names) or the filters that the
// file's lines hold, and answers them in the file's order; names already in use are allowed.
// A file that is not well formed, or that ends elsewhere than after a block's empty line or its
// header, and so was cut short, raises kRlistBadFile, and nothing is made.
Tags RLIST_load_objects_maybe(std::span<const std::string> lines, int kind);

inline constexpr char kRlistFilterHeading[] = "Route List Filter";

// Writes every filter of the work part, oldest first. A file that cannot be opened raises
// kRlistCannotOpenFile.
void RLIST_export_filters(const std::string& file_name);
