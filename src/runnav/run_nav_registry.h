// The run navigator's column layout, which lasts from one run of the host to the next in the
// registry value "Column Headers": its records in layout order, parted by 0x1D, each its title,
// width, type and shown flag parted by 0x1E.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/navigators.h"

namespace KXS {
class RUN_NAV_module_root;
}

/// What a column shows; a column of the type 6 shows the user attribute of its title.
enum RunNavColumnType : int {
  kItemColumn = 0,
  kPartNameColumn = 1,
  kComponentNameColumn = 2,
  kCompareStatusColumn = 3,
  kRunTypeColumn = 4,
  kSpecificationColumn = 5,
  kAttributeColumn = 6,
};

/// One record of the registry value, as read.
struct RunNavColumnRecord {
  std::string title;  // UTF-8
  int width = 0;
  int type = 0;
  bool shown = false;
};

/// Splits the value into records; none where a record lacks one of its three separators, which
/// ends the layout there. Empty for the empty value.
struct RunNavColumnReading {
  std::vector<RunNavColumnRecord> records;
  bool complete = true;  // false when a record was invalid
};
RunNavColumnReading RUN_NAV_parse_column_value(std::string_view value);
std::string RUN_NAV_format_column_value(const std::vector<RunNavColumnRecord>& records);

/// Sets a column up for its type; `attribute_title` names the attribute of a type-6 column.
void RUN_NAV_init_column(const KXS::NAV_column& column, int type, std::string_view attribute_title);
void RUN_NAV_read_column_registry(const KXS::RUN_NAV_module_root& root);
void RUN_NAV_store_column_registry(const KXS::RUN_NAV_module_root& root);
/// The widths that the user gave the columns in the tree.
void RUN_NAV_record_column_widths(const KXS::RUN_NAV_module_root& root);
