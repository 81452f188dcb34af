// Writing and reading comma-delimited route-list files. A file is read whole and checked before
// the part changes, so that a file that cannot be read changes nothing.
#include "host/routing/electrical/list_files.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <unordered_map>

#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "routing/electrical/list_file_rows.h"
#include "routing/electrical/model.h"
#include "routing/model/route_object.h"

using namespace host::electrical;
namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using electrical::ImportMode;
using electrical::ListType;

namespace {

// Written with the row count after it, so three rows end in "End of List = 3"; parse uses the
// count to detect a file that was cut short.
constexpr char kEndLine[] = "End of List = ";

std::string heading_of(ListType list) {
  return list == ListType::kConnections ? "Connection List File Format = "
                                        : "Component List File Format = ";
}

// Both callers turn a null tag into kRlistNoFileFormat before they open the file.
Tag file_format(ListType list, const std::string& name) {
  if (name.empty()) return kNullTag;
  return host::first_of(RLIST_find_format_tags(CONTEXT_ask_work_part(), name, list));
}

// The order of the names is the order of the file's columns: export writes it as the second line,
// and parse accepts no other order.
std::vector<std::string> field_names(Tag format) {
  std::vector<std::string> names;
  for (const RLIST_fmt_fld& field : RLIST_ask_format_flds(format)) names.push_back(field.name);
  return names;
}

// A component list of wires lists the connectors at their ends, each once.
Tags component_rows(const Tags& devices) {
  Tags rows;
  // Serves only to test for repeats; the rows keep the order in which the connectors were first
  // met.
  std::set<Tag> seen;
  const auto add = [&](Tag connector) {
    if (connector && seen.insert(connector).second) rows.push_back(connector);
  };
  for (const Tag device : devices) {
    if (electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) add(device);
    // A stock device gives the connectors at both ends of each of its connections. A jumper, with
    // both pins on one connector, gives one row, and an end without a pin gives none.
    if (!electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock)) continue;
    for (const Tag connection : electrical::GetLogicalConnections(device)) {
      for (const Tag pin : {electrical::AskFromPin(connection), electrical::AskToPin(connection)}) {
        if (pin) add(electrical::AskPinConnector(pin));
      }
    }
  }
  return rows;
}

// No devices means the part's whole list. Devices given for a connection list are written as they
// are, with no check of their class, while those for a component list are first turned into
// connectors.
Tags rows_to_write(ListType list, const Tags& devices) {
  if (list == ListType::kComponents) {
    return devices.empty() ? listed_devices(CONTEXT_ask_work_part(), list, DeviceClass::kConnector)
                           : component_rows(devices);
  }
  if (!devices.empty()) return devices;
  return listed_devices(CONTEXT_ask_work_part(), list, DeviceClass::kElectricalStock);
}

std::vector<std::string> values_of(Tag device, const std::vector<std::string>& fields) {
  const CharxMap properties = ELEC_FlattenHandleProperties(device);
  std::vector<std::string> values;
  for (const std::string& field : fields) {
    const auto found = properties.find(field);
    // A property that the device lacks still takes its place as an empty value, since parse
    // refuses a line whose count of values differs from the count of fields.
    values.push_back(found != properties.end() ? found->second.GetString() : "");
  }
  return values;
}

// The lines of a file, one at a time, each without the carriage return that ends it, if any.
class LineReader {
 public:
  explicit LineReader(const std::string& file) : in_{file} {
    if (!in_) ERROR_raise(ErrorCode::kFileNotFound, formatted("Cannot read %s", file));
  }

  // False at the end of the file.
  bool next() {
    // A failed read leaves the count alone, so index() still gives the last line that was read.
    if (!std::getline(in_, line_)) return false;
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    ++count_;
    return true;
  }
  const std::string& line() const { return line_; }
  // From 0, of the line read last.
  std::size_t index() const { return count_ - 1; }
  // Of the file's last line, reading the lines that are left.
  std::size_t last_index() {
    while (next()) {
    }
    return index();
  }

 private:
  std::ifstream in_;
  std::string line_;
  // The lines read so far. index() needs at least one, since 0 - 1 would wrap to a huge number;
  // parse asks for it only after the two heading lines.
  std::size_t count_ = 0;
};

// Takes the line from 0, as LineReader counts, and reports it from 1.
[[noreturn]] void refuse(ErrorCode code, const std::string& file, std::size_t line) {
  ERROR_raise(code,
              formatted("%s, line %d: %s", file, static_cast<int>(line + 1), ERROR_decode(code)));
}

// The rows of the file as field values, checked against the format's fields.
std::vector<ListFileRow> parse(LineReader& lines, const std::string& file, ListType list,
                               const std::vector<std::string>& fields) {
  // Only the start of the line is compared, so the format name that follows it may differ from the
  // one asked for.
  if (!lines.next() || !lines.line().starts_with(heading_of(list))) {
    refuse(ErrorCode::kRlistFileOfAnotherList, file, 0);
  }
  // An unclosed quote splits to no value at all, which equals no list of fields, and so is refused
  // here too.
  if (!lines.next() || RLIST_split_delimited(lines.line()) != fields) {
    refuse(ErrorCode::kRlistFileFieldsDiffer, file, 1);
  }
  // The rows share the fields in the order of their names; of a field named twice, the later
  // value stands.
  std::vector<std::size_t> order(fields.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // ListFileRow finds fields by binary search, so the names must be sorted. The sort must also be
  // stable: fields b, a, b give the order 1, 0, 2, from which the loop below makes the names a, b
  // and the places 1, 2, the later b replacing the earlier.
  std::ranges::stable_sort(order, {},
                           [&](std::size_t field) -> const std::string& { return fields[field]; });
  auto shared = std::make_shared<ListFileRow::Fields>();
  std::vector<std::size_t> taken;  // the place in the file of each shared field's value
  for (const std::size_t field : order) {
    if (!shared->empty() && shared->back() == fields[field]) {
      taken.back() = field;
    } else {
      shared->push_back(fields[field]);
      taken.push_back(field);
    }
  }
  std::vector<ListFileRow> rows;
  while (lines.next()) {
    const std::string& line = lines.line();
    if (line.starts_with(kEndLine)) {
      // A count that differs from the rows read leaves the loop for the refusal below. After a
      // matching one, nothing further in the file is read.
      if (line != kEndLine + std::to_string(rows.size())) break;
      return rows;
    }
    auto values = RLIST_split_delimited(line);
    if (!values || values->size() != fields.size()) {
      refuse(ErrorCode::kRlistFileNotComplete, file, lines.index());
    }
    std::vector<std::string> kept;
    kept.reserve(taken.size());
    // Each place occurs once in taken, so no value is moved from twice.
    for (const std::size_t field : taken) kept.push_back(std::move((*values)[field]));
    rows.emplace_back(shared, std::move(kept));
  }
  // Reached when the end line is absent or its count is wrong. Reading on to the end makes the
  // message name the file's last line.
  refuse(ErrorCode::kRlistFileNotComplete, file, lines.last_index());
}

}  // namespace

ErrorCode ELEC_export_legacy_file(const std::string& file, ListType list, const Tags& devices,
                                  const std::string& format_name) {
  const Tag format = file_format(list, format_name);
  if (!format) return ErrorCode::kRlistNoFileFormat;
  const std::vector<std::string> fields = field_names(format);
  const Tags rows = rows_to_write(list, devices);
  // Opening empties a file that is already there, so the format and the rows are settled first.
  std::ofstream out{file};
  if (!out) return ErrorCode::kRlistCannotWriteFile;
  out << heading_of(list) << format_name << '\n' << RLIST_join_delimited(fields) << '\n';
  for (const Tag device : rows) out << RLIST_join_delimited(values_of(device, fields)) << '\n';
  out << kEndLine << rows.size() << '\n';
  return ErrorCode::kOk;
}

ErrorCode ELEC_import_legacy_file(const std::string& file, ListType list, ImportMode mode,
                                  const std::string& format_name) {
  const Tag format = file_format(list, format_name);
  if (!format) return ErrorCode::kRlistNoFileFormat;
  const std::vector<std::string> fields = field_names(format);
  LineReader lines{file};
  // Parsing comes before the undo mark is set: a file that it refuses raises from here with the
  // part untouched.
  const std::vector<ListFileRow> rows = parse(lines, file, list, fields);
  // An error raised by a row passes through to the caller once the changes are undone, so kOk
  // means that every row was imported.
  all_or_nothing([&] {
    if (list == ListType::kConnections) {
      import_connection_rows(rows, mode, file);
    } else {
      import_component_rows(rows, mode, file);
    }
  });
  return ErrorCode::kOk;
}
