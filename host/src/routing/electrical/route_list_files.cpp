// Reading route-list files of display formats and filters, and writing those of filters.
#include "host/routing/electrical/route_list_files.h"

#include <optional>

#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/electrical/configuration.h"
#include "host/system/clock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/system/text_files.h"
#include "routing/electrical/filter_clause.h"
#include "routing/electrical/model.h"
#include "routing/electrical/name_index.h"

namespace {

using KXS::Routing::Electrical::ListType;

constexpr char kCommentStart = '!';
// The spaces belong to the separator, so a name may hold a bare "=", as in "Route List Filter =
// a=b".
constexpr std::string_view kHeadingSeparator = " = ";
constexpr int kHeaderRuleLength = 70;
// A field line holds the field, the title, then three numbers; titles may hold commas.
constexpr std::size_t kNumbersAfterTitle = 3;

struct Block {
  std::string heading;
  std::string name;
  std::vector<std::string> lines;
  // The heading's own line, counted from 1 as in the messages to the user.
  std::size_t line_number = 0;
};

// Must not return: callers go on to use values, such as a parsed number, that are only there if
// the check before passed.
[[noreturn]] void refuse(std::size_t line_number, std::string_view why) {
  ERROR_raise(ErrorCode::kRlistBadFile, formatted("line %d: %s", int(line_number), why));
}

// A file ends with the empty line after its last block, or with its header's closing rule when it
// holds no block; one that ends elsewhere was cut short.
void refuse_if_cut_short(std::span<const std::string> lines) {
  // The same text that RLIST_export_filters writes to close its header, so an export without
  // filters can be read back. Any other comment as the last line is refused, and so the two must
  // change together.
  static const std::string kHeaderRule = kCommentStart + std::string(kHeaderRuleLength, '-');
  if (lines.empty()) refuse(1, "the file is empty");
  const std::string_view last = trimmed(lines.back());
  if (!last.empty() && last != kHeaderRule) refuse(lines.size(), "the file ends inside a block");
}

std::vector<Block> blocks_of(std::span<const std::string> lines) {
  std::vector<Block> blocks;
  std::optional<Block> open;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string_view line = trimmed(lines[at]);
    // A filter's clause may begin with "!", its negation; elsewhere such a line is a comment.
    const bool is_clause = open && open->heading == kRlistFilterHeading && open->lines.empty();
    if (line.starts_with(kCommentStart) && !is_clause) continue;
    if (line.empty()) {
      // An empty line closes the open block; with none open, as between blocks, it does nothing.
      if (open) blocks.push_back(std::move(*open));
      open.reset();
      continue;
    }
    if (open) {
      open->lines.emplace_back(line);
      continue;
    }
    // The first separator splits the line, so a later " = " stays in the name. As the line is
    // already trimmed, a heading with nothing after the separator has lost its last space and is
    // refused.
    const auto separator = line.find(kHeadingSeparator);
    if (separator == line.npos) refuse(at + 1, "a block must begin with a heading");
    open = Block{.heading = std::string{trimmed(line.substr(0, separator))},
                 .name = std::string{trimmed(line.substr(separator + kHeadingSeparator.size()))},
                 .line_number = at + 1};
  }
  // Needed when the file ends with the header rule directly after a block's lines, since no empty
  // line has closed that block.
  if (open) blocks.push_back(std::move(*open));
  return blocks;
}

// Reads from both ends, since only the title may hold commas. "len,Length,mm,3,12,1" splits into
// six values: the first is the name, the last three give order 3, width 12 and sort 1, and what
// lies between is joined again as "Length,mm".
RLIST_fmt_fld field_of(const std::string& line, std::size_t line_number) {
  const std::vector<std::string> values = split(line, ',');
  // Five values are the least that leave one for the title; with fewer, the positions counted back
  // from the end would run into the name.
  if (values.size() < 2 + kNumbersAfterTitle) refuse(line_number, "a field needs five values");
  std::vector<int> numbers;
  for (std::size_t at = values.size() - kNumbersAfterTitle; at < values.size(); ++at) {
    const std::optional<int> number = parse_int(values[at]);
    if (!number) refuse(line_number, "a field's order, width and sort order are numbers");
    numbers.push_back(*number);
  }
  const std::span<const std::string> title{values.begin() + 1, values.end() - kNumbersAfterTitle};
  // Only the width has a range; order and sort are taken as any integer.
  if (numbers[1] < 1 || numbers[1] > kRlistMaxColumnWidth) {
    refuse(line_number, formatted("a column is 1 to %d characters wide", kRlistMaxColumnWidth));
  }
  // The file gives order before width, so the indexes here do not follow the order of the members.
  return {.name = std::string{trimmed(values.front())},
          .title = std::string{trimmed(joined(title, ","))},
          .width = numbers[1],
          .order = numbers[0],
          .sort = numbers[2]};
}

struct FormatRead {
  std::string name;
  ListType list;
  RLIST_fmt_flds fields;
};

struct FilterRead {
  std::string name;
  std::string clause;
};

// The heading of a display format's block in the list's files.
std::string format_block_heading(int list_type) {
  // Any number other than that of kConnections gets the component heading.
  return list_type == static_cast<int>(ListType::kConnections) ? "Connection List Display Format"
                                                               : "Component List Display Format";
}

// Tries each list's heading, so that reading follows format_block_heading. A filter's heading or
// an unknown one gives none.
std::optional<ListType> list_of_heading(const std::string& heading) {
  for (const ListType list : {ListType::kConnections, ListType::kComponents}) {
    if (heading == format_block_heading(static_cast<int>(list))) return list;
  }
  return std::nullopt;
}

// One bit of `kind` chooses each list. This concerns formats only: filters belong to no list and
// have a bit of their own.
bool is_wanted(ListType list, int kind) {
  return (kind & (list == ListType::kConnections ? kRlistLoadConnectionList
                                                 : kRlistLoadComponentList)) != 0;
}

}  // namespace

// Works in two passes: the blocks are read and checked into plain records, and only then are
// objects made in the work part. The result holds the formats first, then the filters, each in
// file order, even where the file mixes them.
Tags RLIST_load_objects_maybe(std::span<const std::string> lines, int kind) {
  refuse_if_cut_short(lines);
  std::vector<FormatRead> formats;
  std::vector<FilterRead> filters;
  for (const Block& block : blocks_of(lines)) {
    const std::optional<ListType> list = list_of_heading(block.heading);
    // A block that `kind` leaves out, or whose heading is unknown, is passed over with its lines
    // unchecked, so a bad field there raises nothing.
    if (list && (kind & kRlistLoadDisplayFormats) && is_wanted(*list, kind)) {
      FormatRead format{block.name, *list, {}};
      for (std::size_t at = 0; at < block.lines.size(); ++at) {
        format.fields.push_back(field_of(block.lines[at], block.line_number + at + 1));
      }
      formats.push_back(std::move(format));
    } else if (block.heading == kRlistFilterHeading && (kind & kRlistLoadFilters)) {
      if (block.lines.size() != 1) refuse(block.line_number, "a filter holds one clause");
      // Every clause is parsed before anything is made, so that a bad one makes nothing.
      try {
        // Built only for the parse; what is kept is the clause's text.
        static_cast<void>(host::electrical::Clause{block.lines.front()});
      } catch (const KXS::Error::Exception&) {
        // The clause is always the line after the heading: an empty line there would have closed
        // the block, and one starting with "!" counts as the clause.
        refuse(block.line_number + 1, "the clause is not well formed");
      }
      filters.push_back({block.name, block.lines.front()});
    }
  }
  const Tag part = CONTEXT_ask_work_part();
  Tags made;
  for (const FormatRead& format : formats) {
    host::electrical::RouteListFormat stored;
    stored.name = format.name;
    stored.list = format.list;
    stored.fields = format.fields;
    made.push_back(om::create(part, stored));
    // Noted once the object exists, as the index stores its tag; the key must be built by
    // format_key, as the index compares with that.
    host::electrical::format_names().note(host::electrical::format_key(format.list, format.name),
                                          made.back());
  }
  for (const FilterRead& filter : filters) {
    made.push_back(RLIST_create_filter(part, filter.name, filter.clause));
  }
  return made;
}

void RLIST_export_filters(const std::string& file_name) {
  // A name beyond the limits is never opened, and is reported with the same error as a file that
  // cannot be.
  OpenedFile opened = STR_exceeds_limits(file_name)
                          ? OpenedFile{.status = ErrorCode::kRlistCannotOpenFile}
                          : CFI_open_file(file_name, FileOpenMode::kReplace);
  if (!opened.file) {
    ERROR_raise(ErrorCode::kRlistCannotOpenFile,
                formatted("%s: Could not open file \"%s\"", "RLIST_export_filters", file_name));
  }
  const Tag part = CONTEXT_ask_work_part();
  opened.file->write_line("!  Filter Definitions in Part File  : " +
                          PART_ask_filename_of_part(part));
  opened.file->write_line("!  Created at : " + CLOCK_get_date_string(CLOCK_gmt_decoded_time(),
                                                                     DateStyle::kDayMonthYear));
  opened.file->write_line("!");
  // Looks like a heading, but the leading "!" makes blocks_of skip it, as no block is open there.
  opened.file->write_line("!  Route List Filter = filter name");
  opened.file->write_line("!  filter clause");
  opened.file->write_line(kCommentStart + std::string(kHeaderRuleLength, '-'));
  for (const Tag filter : RLIST_ask_filters(part)) {
    opened.file->write_line(
        formatted("%s = %s", kRlistFilterHeading, RLIST_ask_filter_name(filter)));
    opened.file->write_line(RLIST_ask_filter_clause(filter));
    // Closes the block for blocks_of, and after the last filter also marks the file as complete
    // for refuse_if_cut_short.
    opened.file->write_line("");
  }
}
