// Importing the rows of a route-list file. Devices are found by name through hashed lookups, so
// an import costs what its rows hold, whatever the part already has.
#include "routing/electrical/list_file_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/part/context.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/system/errors.h"
#include "host/system/tag_table.h"
#include "host/system/text.h"
#include "host/undo/undo.h"
#include "routing/electrical/model.h"
#include "routing/model/route_object.h"

namespace host::electrical {
namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using electrical::ImportMode;
using electrical::ListType;

// Fields that an import does not write as properties: those that the model computes, which a file
// holds too, and those that it reads for what they say of the device's place. Hashed, since each
// field of each row is weighed.
bool is_written_field(std::string_view field) {
  static const std::unordered_set<std::string_view> kUnwritten = {
      "length",      "cut_length", "routed",       "from_conn", "to_conn", "unique_id",
      "fabrication", "from_comp",  "from_port",    "to_comp",   "to_port", "cable_id",
      "multiplier",  "offset",     "connector_id", "part_name", "occur",   "comp_type"};
  return !kUnwritten.contains(field);
}

const std::string kNoValue;

[[noreturn]] void refuse(ErrorCode code, const std::string& file, const std::string& what) {
  ERROR_raise(code, formatted("%s: %s \"%s\"", file, ERROR_decode(code), what));
}

// The nearest harness of a row: the first name of its fabrication.
std::string harness_name(const ListFileRow& row) {
  const std::string& fabrication = row["fabrication"];
  return std::string{trimmed(fabrication.substr(0, fabrication.find(',')))};
}

// The part's harnesses and connectors by the names that the rows give. A list names the same few
// on many rows, and the rows are read before the part changes, so each name is looked up once.
class NamedDevices {
 public:
  explicit NamedDevices(const std::string& file) : file_{file} {}

  Tag harness_of(const ListFileRow& row) {
    const std::string name = harness_name(row);
    if (name.empty()) return kNullTag;
    return found(harnesses_, name, ErrorCode::kRlistUnknownHarness,
                 [&] { return ELEC_get_harness_device_from_name(name); });
  }
  Tag connector(const std::string& device_id) {
    if (device_id.empty()) return kNullTag;
    return found(connectors_, device_id, ErrorCode::kRlistUnknownConnector, [&] {
      return host::first_of(ELEC_lookup_handles_by_comp_and_conn(device_id, "", ""));
    });
  }

 private:
  template <class Find>
  Tag found(std::unordered_map<std::string, Tag>& known, const std::string& name, ErrorCode unknown,
            Find find) {
    if (const auto at = known.find(name); at != known.end()) return at->second;
    const Tag device = find();
    if (!device) refuse(unknown, file_, name);
    known.emplace(name, device);
    return device;
  }

  const std::string& file_;
  std::unordered_map<std::string, Tag> harnesses_;
  std::unordered_map<std::string, Tag> connectors_;
};

// The part's devices of a class by name, and, where new names are to be found, every name that a
// device bears.
struct NameIndex {
  std::unordered_map<std::string, Tag> devices;
  std::unordered_set<std::string> names;

  NameIndex(Tag part, ListType list, DeviceClass wanted, bool with_all_names = false) {
    for (const Tag device : listed_devices(part, list)) {
      if (with_all_names) names.insert(ELEC_ask_device_name(device));
      if (electrical::IsDeviceOfClass(device, wanted)) {
        devices.try_emplace(ELEC_ask_device_name(device), device);
      }
    }
  }
  Tag find(const std::string& name) const {
    const auto found = devices.find(name);
    return found != devices.end() ? found->second : kNullTag;
  }
  std::string free_name(const std::string& name) {
    std::string candidate = name;
    for (int suffix = 1; names.contains(candidate); ++suffix) {
      candidate = name + "_" + std::to_string(suffix);
    }
    names.insert(candidate);
    return candidate;
  }
};

bool has_value(const CharxMap& properties, const std::string& field) {
  const auto found = properties.find(field);
  return found != properties.end() && !found->second.GetString().empty();
}

// The row's own properties; with Merge, only those that the device lacks. The device's
// properties are read, as they stood before the row, only when Merge has one to weigh.
void write_properties(Tag device, const ListFileRow& row, bool only_missing) {
  std::optional<CharxMap> properties;
  for (std::size_t at = 0; at < row.size(); ++at) {
    const std::string& field = row.field(at);
    const std::string& value = row.value(at);
    if (value.empty() || !is_written_field(field)) continue;
    if (only_missing) {
      if (!properties) properties = ELEC_FlattenHandleProperties(device);
      if (has_value(*properties, field)) continue;
    }
    ELEC_set_device_property(device, field, CharxValue{value});
  }
}

// Connections

struct ConnectionEnds {
  Tag from = kNullTag;  // connectors
  Tag to = kNullTag;
};

struct ConnectionRow {
  const ListFileRow* row = nullptr;
  ConnectionEnds ends;
  Tag harness = kNullTag;
  Tag cable = kNullTag;
};

// The pins of the connectors that the rows name, each connector's read once: a list names each pin
// on a row or two, and while it runs, only the import adds pins. A name stands for its connector's
// first pin of that name.
class ConnectorPins {
 public:
  Tag find_or_create(Tag connector, const std::string& name) {
    std::vector<Pin>& pins = pins_of(connector);
    const auto known = std::ranges::find(pins, name, &Pin::name);
    if (known != pins.end()) return known->tag;
    const Tag pin = electrical::FindOrCreatePin(connector, name);
    pins.push_back({name, pin});
    return pin;
  }

 private:
  struct Pin {
    std::string name;
    Tag tag = kNullTag;
  };

  std::vector<Pin>& pins_of(Tag connector) {
    if (const std::uint32_t known = index_.find(connector); known != TagTable::kAbsent) {
      return connectors_[known];
    }
    index_.insert(connector, static_cast<std::uint32_t>(connectors_.size()));
    std::vector<Pin>& pins = connectors_.emplace_back();
    for (const Tag pin : electrical::AskPins(connector)) {
      pins.push_back({electrical::AskPinName(pin), pin});
    }
    return pins;
  }

  TagTable index_;  // of each connector's place among the connectors
  std::vector<std::vector<Pin>> connectors_;
};

// The connection's ends and cut-length texts: those of the one connection of a stock device.
void set_ends(Tag connection, const ConnectionRow& planned, ConnectorPins& pins) {
  if (!connection) return;
  const ListFileRow& row = *planned.row;
  if (planned.ends.from) {
    electrical::SetFromPin(connection, pins.find_or_create(planned.ends.from, row["from_port"]));
  }
  if (planned.ends.to) {
    electrical::SetToPin(connection, pins.find_or_create(planned.ends.to, row["to_port"]));
  }
}

// A text that the row would leave as it is changes nothing, and so is no change to undo.
void set_cut_text(Tag connection, const ListFileRow& row, const std::string& field,
                  bool only_missing, std::string (*ask)(Tag),
                  void (*set)(Tag, const std::string&)) {
  if (!row.holds(field)) return;
  const std::string now = ask(connection);
  if ((only_missing && !now.empty()) || now == row[field]) return;
  set(connection, row[field]);
}

bool has_cut_texts(const ListFileRow& row) {
  return row.holds("multiplier") || row.holds("offset");
}

void set_cut_texts(Tag connection, const ListFileRow& row, bool only_missing) {
  if (!connection) return;
  set_cut_text(connection, row, "multiplier", only_missing, electrical::AskMultiplier,
               electrical::SetMultiplier);
  set_cut_text(connection, row, "offset", only_missing, electrical::AskOffset,
               electrical::SetOffset);
}

// The new wires of each harness and cable, in the order of their rows, which join them once all
// rows are read: a harness then changes once, and not once for each of its new wires.
class Joining {
 public:
  void add(Tag parent, Tag device) {
    if (!parent) return;
    const auto [at, is_new] = index_.try_emplace(parent, members_.size());
    if (is_new) members_.push_back({parent, {}});
    members_[at->second].second.push_back(device);
  }
  void join() const {
    for (const auto& [parent, devices] : members_) {
      ELEC_add_assembly_members(ELEC_ask_item_definition(parent), devices);
    }
  }

 private:
  std::vector<std::pair<Tag, Tags>> members_;
  std::unordered_map<Tag, std::size_t> index_;
};

// The new connection; its stock device joins the row's harness and cable.
Tag create_connection(const ConnectionRow& planned, const std::string& name, Joining& joining) {
  const bool is_jumper = planned.ends.from && planned.ends.from == planned.ends.to;
  const Tag connection = electrical::CreateConnection(
      CONTEXT_ask_work_part(),
      is_jumper ? electrical::ConnectionKind::kJumper : electrical::ConnectionKind::kPath, name);
  const Tag device = electrical::AskConnectionStockDevice(connection);
  joining.add(planned.harness, device);
  joining.add(planned.cable, device);
  return connection;
}

std::vector<ConnectionRow> plan_connections(const std::vector<ListFileRow>& rows,
                                            const std::string& file) {
  const NameIndex cables{CONTEXT_ask_work_part(), ListType::kConnections, DeviceClass::kCable};
  NamedDevices named{file};
  std::vector<ConnectionRow> planned;
  planned.reserve(rows.size());
  for (const ListFileRow& row : rows) {
    if (row["unique_id"].empty()) refuse(ErrorCode::kRlistRowWithoutName, file, row["from_comp"]);
    ConnectionRow plan{.row = &row,
                       .ends = {named.connector(row["from_comp"]), named.connector(row["to_comp"])},
                       .harness = named.harness_of(row)};
    if (const std::string& cable = row["cable_id"]; !cable.empty()) {
      plan.cable = cables.find(cable);
      if (!plan.cable) refuse(ErrorCode::kRlistUnknownCable, file, cable);
    }
    planned.push_back(plan);
  }
  return planned;
}

}  // namespace

void all_or_nothing(const std::function<void()>& import) {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "");
  try {
    import();
  } catch (...) {
    if (mark != kNoMark) {
      UNDO_KX_undo_to_mark_no_status(mark);
      UNDO_KX_delete_mark(mark);
    }
    throw;
  }
  if (mark != kNoMark) UNDO_KX_delete_mark(mark);
}

// Where the field is, or would be, among the row's fields.
std::size_t ListFileRow::place_of(std::string_view field) const {
  if (!fields_) return 0;
  const auto at =
      std::ranges::lower_bound(*fields_, field, std::less<>{},
                               [](const std::string& name) -> std::string_view { return name; });
  return static_cast<std::size_t>(at - fields_->begin());
}

void ListFileRow::set(std::string_view field, std::string value) {
  const std::size_t at = place_of(field);
  if (at < values_.size() && (*fields_)[at] == field) {
    values_[at] = std::move(value);
    return;
  }
  // Fields that other rows share stay as they are: the row takes fields of its own.
  if (!fields_) {
    fields_ = std::make_shared<Fields>();
  } else if (fields_.use_count() > 1) {
    fields_ = std::make_shared<Fields>(*fields_);
  }
  fields_->insert(fields_->begin() + static_cast<std::ptrdiff_t>(at), std::string{field});
  values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
}

bool ListFileRow::holds(std::string_view field) const {
  const std::size_t at = place_of(field);
  return at < values_.size() && (*fields_)[at] == field;
}

const std::string& ListFileRow::operator[](std::string_view field) const {
  const std::size_t at = place_of(field);
  return at < values_.size() && (*fields_)[at] == field ? values_[at] : kNoValue;
}

void import_connection_rows(const std::vector<ListFileRow>& rows, ImportMode mode,
                            const std::string& file) {
  const std::vector<ConnectionRow> planned = plan_connections(rows, file);
  const bool appends = mode == ImportMode::kAppend;
  NameIndex index{CONTEXT_ask_work_part(), ListType::kConnections, DeviceClass::kElectricalStock,
                  appends};
  ConnectorPins pins;
  Joining joining;
  for (const ConnectionRow& plan : planned) {
    const std::string& name = (*plan.row)["unique_id"];
    Tag device = mode == ImportMode::kAppend ? kNullTag : index.find(name);
    const bool is_new = !device;
    const bool only_missing = mode == ImportMode::kMerge && !is_new;
    Tag connection = kNullTag;
    if (is_new) {
      connection = create_connection(
          plan, mode == ImportMode::kAppend ? index.free_name(name) : name, joining);
      device = electrical::AskConnectionStockDevice(connection);
      index.devices.try_emplace(name, device);
      if (appends) index.names.insert(name);
    } else if (!only_missing || has_cut_texts(*plan.row)) {
      // A merged row that names neither end nor cut length has nothing for the connection.
      connection = host::first_of(electrical::GetLogicalConnections(device));
    }
    if (!only_missing) set_ends(connection, plan, pins);
    set_cut_texts(connection, *plan.row, only_missing);
    write_properties(device, *plan.row, only_missing);
  }
  joining.join();
}

// Components

namespace {

std::string component_key(const std::string& device_id, const std::string& connector_id) {
  return device_id + '\n' + connector_id;
}

int creation_kind(const std::string& component_type) {
  const int type = std::atoi(component_type.c_str());
  return type == static_cast<int>(electrical::ComponentType::kSplice) ? electrical::kSpliceCreation
                                                                      : type;
}

void set_names(Tag connector, const ListFileRow& row, bool only_missing) {
  std::string part_name = electrical::AskPartName(connector);
  std::string component = electrical::AskComponentName(connector);
  if (row.holds("part_name") && !(only_missing && !part_name.empty())) {
    part_name = row["part_name"];
  }
  if (row.holds("occur") && !(only_missing && !component.empty())) {
    component = row["occur"];
  }
  electrical::SetNames(connector, part_name, component);
}

}  // namespace

void import_component_rows(const std::vector<ListFileRow>& rows, ImportMode mode,
                           const std::string& file) {
  const Tag part = CONTEXT_ask_work_part();
  NamedDevices named{file};
  std::vector<Tag> harnesses;
  for (const ListFileRow& row : rows) {
    if (row["unique_id"].empty()) refuse(ErrorCode::kRlistRowWithoutName, file, row["occur"]);
    harnesses.push_back(named.harness_of(row));
  }
  std::unordered_map<std::string, Tag> existing;
  for (const Tag device : listed_devices(part, ListType::kComponents, DeviceClass::kConnector)) {
    existing.try_emplace(
        component_key(electrical::AskDeviceId(device), electrical::AskConnectorId(device)), device);
  }
  for (std::size_t at = 0; at < rows.size(); ++at) {
    const ListFileRow& row = rows[at];
    const std::string key = component_key(row["unique_id"], row["connector_id"]);
    const auto found = mode == ImportMode::kAppend ? existing.end() : existing.find(key);
    const bool is_new = found == existing.end();
    const Tag connector = is_new ? electrical::CreateConnectorDevice(
                                       part, harnesses[at], row["unique_id"], row["connector_id"],
                                       creation_kind(row["comp_type"]))
                                 : found->second;
    existing.try_emplace(key, connector);
    const bool only_missing = mode == ImportMode::kMerge && !is_new;
    set_names(connector, row, only_missing);
    write_properties(connector, row, only_missing);
  }
}

}  // namespace host::electrical
