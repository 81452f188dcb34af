// The column layout in the registry: the default layout, the set-up of a column by its type, and
// the reading and writing of the value "Column Headers".
#include "runnav/run_nav_registry.h"

#include <array>

#include "host/system/errors.h"
#include "host/system/registry.h"
#include "host/system/text.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"

namespace {

constexpr std::string_view kRegistryKey =
    "HKEY_CURRENT_USER\\Software\\Corvantis Solutions\\###\\@@@@\\General\\RUNNAV\\Columns\\";
constexpr std::string_view kRegistryValue = "Column Headers";
constexpr char kRecordSeparator = '\x1D';
constexpr char kFieldSeparator = '\x1E';
constexpr int kItemColumnWidth = 150;
// Types 0 to 5 have fixed titles and index kFixedTitles directly, so the titles must stay in the
// order of RunNavColumnType. The count equals kAttributeColumn, the first type without a fixed
// title.
constexpr int kDefaultColumnCount = 6;

constexpr std::array<std::string_view, kDefaultColumnCount> kFixedTitles{
    "Item", "Part Name", "Component Name", "Compare Status", "Run Type", "Specification"};

// Up to the next separator, or the end; moves past the separator.
std::optional<std::string_view> next_field(std::string_view& rest, char separator) {
  const auto end = rest.find(separator);
  // Without a separator there is no field, and the rest is left as it was.
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view field = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return field;
}

std::optional<RunNavColumnRecord> parse_record(std::string_view record) {
  // Each step runs only if the one before found its field, so testing the type covers all three.
  // What is left after the third separator is the shown flag. The fields Item, 150, 0 and 1 give a
  // shown column of type 0 that is 150 wide.
  const auto title = next_field(record, kFieldSeparator);
  const auto width = title ? next_field(record, kFieldSeparator) : std::nullopt;
  const auto type = width ? next_field(record, kFieldSeparator) : std::nullopt;
  if (!type) return std::nullopt;
  return RunNavColumnRecord{.title = std::string{*title},
                            .width = parse_int(*width).value_or(0),
                            .type = parse_int(*type).value_or(0),
                            .shown = parse_int(record).value_or(0) != 0};
}

const KXS::NAV_column& new_column() { return RUN_NAV_create_column(); }

std::vector<const KXS::NAV_column*> default_layout() {
  std::vector<const KXS::NAV_column*> columns;
  // Makes types 0 to 5 in order. Component Name and Compare Status are part of the layout but
  // start hidden, so the user can still switch them on.
  for (int type = kItemColumn; type < kDefaultColumnCount; ++type) {
    const KXS::NAV_column& column = new_column();
    RUN_NAV_init_column(column, type, "");
    columns.push_back(&column);
  }
  return columns;
}

// A record of a type that this navigator does not know stays in the layout as it was read, shows
// nowhere, and is written back unchanged.
const KXS::NAV_column& column_of(const RunNavColumnRecord& record) {
  const KXS::NAV_column& column = new_column();
  // RUN_NAV_init_column is bypassed here, as it would replace the title and the shown flag that
  // have to be written back.
  if (!RUN_NAV_is_known_column_type(record.type)) {
    column.set_type(record.type);
    column.set_title(record.title);
    column.set_width(record.width);
    column.set_shown(record.shown);
    return column;
  }
  // Sets the defaults first, then lets the record override them. The recorded title matters only
  // for an attribute column; the other known types take their fixed title again.
  RUN_NAV_init_column(column, record.type, record.title);
  // A width of 0 or less keeps the one from the set-up, so an Item column recorded with width 0
  // comes out 150 wide.
  if (record.width > 0) column.set_width(record.width);
  column.set_shown(record.shown);
  return column;
}

RunNavColumnRecord record_of(const KXS::NAV_column& column) {
  return {.title = column.ask_title(),
          .width = column.ask_width(),
          .type = column.ask_type(),
          .shown = column.ask_shown()};
}

}  // namespace

RunNavColumnReading RUN_NAV_parse_column_value(std::string_view value) {
  RunNavColumnReading reading;
  if (value.empty()) return reading;
  for (std::string_view rest = value;;) {
    const auto end = rest.find(kRecordSeparator);
    // When no separator is left, end is npos and substr takes the whole remainder as the last
    // record.
    const auto record = parse_record(rest.substr(0, end));
    // Records before the bad one are kept and those after it are dropped. A value that ends in a
    // record separator also lands here, because the empty remainder is not a valid record.
    if (!record) {
      reading.complete = false;
      return reading;
    }
    reading.records.push_back(*record);
    if (end == std::string_view::npos) return reading;
    rest.remove_prefix(end + 1);
  }
}

std::string RUN_NAV_format_column_value(const std::vector<RunNavColumnRecord>& records) {
  std::string value;
  for (const RunNavColumnRecord& record : records) {
    // An empty value means that this is the first record: each record adds at least its field
    // separators, even with an empty title. Separators thus stand only between records, as the
    // parser needs.
    if (!value.empty()) value += kRecordSeparator;
    value += record.title + kFieldSeparator + std::to_string(record.width) + kFieldSeparator +
             std::to_string(record.type) + kFieldSeparator + (record.shown ? "1" : "0");
  }
  return value;
}

void RUN_NAV_init_column(const KXS::NAV_column& column, int type,
                         std::string_view attribute_title) {
  // The type must not be negative, since at() throws for an index out of range. Types from 6 up
  // have no fixed title.
  const std::string_view fixed =
      type < kDefaultColumnCount ? kFixedTitles.at(static_cast<std::size_t>(type)) : "";
  column.set_type(type);
  const std::string title = nat110(fixed);
  column.set_title(title);
  column.set_sortable(true);
  column.set_can_be_first(true);
  switch (type) {
    case kItemColumn:
      // Item alone gets a width here; the other types keep the width the column already has.
      column.set_width(kItemColumnWidth);
      column.set_shown(true);
      return;
    case kPartNameColumn:
    case kRunTypeColumn:
    case kSpecificationColumn:
      column.set_shown(true);
      return;
    case kAttributeColumn:
      // Replaces the title set above with the attribute's own. The column starts hidden, and the
      // callers decide afterwards whether it is shown.
      column.set_title(attribute_title);
      column.set_attribute(true);
      column.set_shown(false);
      return;
    default:
      column.set_shown(false);
      return;
  }
}

void RUN_NAV_read_column_registry(const KXS::RUN_NAV_module_root& root) {
  const std::optional<std::string> value = REG_ask_binary_string(kRegistryKey, kRegistryValue);
  // A missing value and an empty one both give the default layout.
  if (!value || value->empty()) return root.set_column_data(default_layout());
  const RunNavColumnReading reading = RUN_NAV_parse_column_value(*value);
  // Only logged: the records read before the invalid one still make up the layout.
  if (!reading.complete) {
    ERROR_lprintf(
        formatted("Received invalid registry entry for Run Navigator columns : %s\n", *value));
  }
  std::vector<const KXS::NAV_column*> columns;
  for (const RunNavColumnRecord& record : reading.records) {
    if (!RUN_NAV_is_known_column_type(record.type)) {
      ERROR_lprintf(
          formatted("Run Navigator column of unknown type %d kept as it was read\n", record.type));
    }
    columns.push_back(&column_of(record));
  }
  root.set_column_data(columns);
}

void RUN_NAV_store_column_registry(const KXS::RUN_NAV_module_root& root) {
  // Must come first, because record_of() takes the width held by the column, not the one in the
  // tree.
  RUN_NAV_record_column_widths(root);
  std::vector<RunNavColumnRecord> records;
  for (const KXS::NAV_column* column : root.ask_column_data())
    records.push_back(record_of(*column));
  REG_store_binary_string(kRegistryKey, kRegistryValue, RUN_NAV_format_column_value(records));
}

void RUN_NAV_record_column_widths(const KXS::RUN_NAV_module_root& root) {
  const KXS::RUN_NAV_nav* navigator = root.ask_run_nav();
  const KXS::TL_tree_list* tree = navigator ? navigator->ask_tree() : nullptr;
  // Without a navigator or its tree, the columns keep the widths they already hold.
  if (!tree) return;
  for (const KXS::NAV_column* column : root.ask_column_data()) {
    // A tree column of -1 is skipped, so such a column keeps its last recorded width.
    if (column->ask_tl_column() != -1) NAV_record_column_width(*tree, *column);
  }
}
