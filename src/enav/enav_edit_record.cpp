// Edit Electrical Record, and which cells of a device can be edited.
#include "enav/enav_edit_record.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "enav/enav.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/wires.h"
#include "host/system/text.h"
#include "host/undo/undo.h"

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using KXS::ColumnKind;
using KXS::ElectricalList;

namespace {

// Refused covers an unknown title, a cell that cannot be edited, a text without a number for a cut
// length and a property that is not a string.
constexpr LabelEditResult kChanged = LabelEditResult::kAccepted;
constexpr LabelEditResult kUnchanged = LabelEditResult::kRefused;

// The field of the first column of the list with this title; empty for none.
std::string field_of_column(ElectricalList list, std::string_view title) {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  // Without a module root the answer is the same empty string as for an unknown title, and
  // ENAV_edit_electrical_record refuses both.
  if (!root) return {};
  for (const KXS::ENAV_column* column : root->GetColumnData(list)) {
    if (column->ask_title() == title) return column->GetPropertyName();
  }
  return {};
}

// ENAV_set_stock_value relies on this list: its switch names three of these kinds and takes
// whatever is left as the offset, so a kind added here needs its own case there.
bool is_stock_value(ColumnKind kind) {
  return kind == ColumnKind::kLength || kind == ColumnKind::kCutLength ||
         kind == ColumnKind::kMultiplier || kind == ColumnKind::kOffset;
}

// Only the first connection counts. The check for editable cells and the setter both ask here, so
// they judge and change the same one.
Tag stock_connection(Tag device) {
  const Tags connections = electrical::GetLogicalConnections(device);
  return connections.empty() ? kNullTag : connections.front();
}

// The number at the start of the text, read as the route list reads its numbers; none when the
// text begins with no number at all.
std::optional<double> typed_number(std::string_view text) {
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string copy{text};
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The value alone cannot tell "abc" from "0", as both give 0; only for "abc" does the end stay
  // at the start. "12.5 mm" gives 12.5.
  if (end == copy.c_str()) return std::nullopt;
  return value;
}

std::string six_decimals(double value) {
  char text[64];
  // For example, 2.5 becomes "2.500000".
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

void set_length(Tag device, std::string_view text) {
  const double length = electrical::ReadListNumber(std::string{text});
  const Tag wire = ELEC_ask_display_tag(device);
  // A route wire that the device shows gets the same length as the device, which is set in either
  // case.
  if (wire != kNullTag && ROUTE_is_route_wire(wire)) ROUTE_wire_set_length(wire, length);
  electrical::SetStockLength(device, length);
}

// The offset that makes the typed cut length come out. A text in which no number can be read
// would give the offset of a cut length of 0, which the user never asked for: it changes nothing.
LabelEditResult set_cut_length(Tag device, Tag connection, std::string_view text) {
  const std::optional<double> cut = typed_number(text);
  if (!cut) return kUnchanged;
  const double multiplier = electrical::ReadListNumber(electrical::AskMultiplier(connection));
  const double offset =
      RLIST_get_cutlength_component(electrical::AskStockLength(device), *cut, multiplier);
  // The typed cut length is kept only through the offset, which is therefore stored before the cut
  // length is updated.
  electrical::SetOffset(connection, six_decimals(offset));
  electrical::UpdateCutLength(device);
  return kChanged;
}

}  // namespace

LabelEditResult ENAV_edit_electrical_record(ElectricalList list, ColumnKind kind,
                                            std::string_view title, std::string_view text,
                                            Tag device) {
  if (title.empty() || device == kNullTag) return kUnchanged;
  const std::string field = field_of_column(list, title);
  // Refused before the undo mark is set, so an unknown title leaves no mark behind.
  if (field.empty()) return kUnchanged;
  // The mark stays even when nothing changes.
  if (BUI_safe_to_add_undo_mark()) {
    static_cast<void>(UNDO_KX_set_mark(MarkVisibility::kVisible, nat110("Edit Electrical Record")));
  }
  // This has to come before the check below, which answers false for a user property on any
  // device.
  if (kind == ColumnKind::kUserProperty) return ENAV_set_property_value(list, field, text, device);
  if (!ENAV_is_column_editable(device, kind)) return kUnchanged;
  if (is_stock_value(kind)) return ENAV_set_stock_value(device, kind, text);
  // Only a harness gets this far with a unique id, and an empty text never replaces its name.
  if (kind == ColumnKind::kUniqueId && !text.empty()) {
    ELEC_set_device_name(device, std::string{text});
    return kChanged;
  }
  return kUnchanged;
}

// A harness offers only its unique id. A stock device depends on its first connection: a jumper
// opens the length alone, any other connection opens cut length, multiplier and offset, and
// without a connection nothing can be edited.
bool ENAV_is_column_editable(Tag device, ColumnKind kind) {
  if (electrical::IsDeviceOfClass(device, DeviceClass::kHarness)) {
    return kind == ColumnKind::kUniqueId;
  }
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock)) return false;
  const Tag connection = stock_connection(device);
  if (connection == kNullTag) return false;
  if (ELEC_is_jumper_connection(connection)) return kind == ColumnKind::kLength;
  return kind == ColumnKind::kCutLength || kind == ColumnKind::kMultiplier ||
         kind == ColumnKind::kOffset;
}

// This checks the device class and the kind, but not whether the cell is editable: a length is
// accepted here even without a jumper connection. A caller that wants that rule asks
// ENAV_is_column_editable first, as ENAV_edit_electrical_record does.
LabelEditResult ENAV_set_stock_value(Tag device, ColumnKind kind, std::string_view text) {
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock) ||
      !is_stock_value(kind)) {
    return kUnchanged;
  }
  const Tag connection = stock_connection(device);
  // Only the length is the device's own; the other three are its connection's.
  if (connection == kNullTag && kind != ColumnKind::kLength) return kUnchanged;
  switch (kind) {
    case ColumnKind::kLength:
      set_length(device, text);
      return kChanged;
    case ColumnKind::kCutLength:
      return set_cut_length(device, connection, text);
    case ColumnKind::kMultiplier:
      electrical::SetMultiplier(connection, std::string{text});
      return kChanged;
    default:
      electrical::SetOffset(connection, std::string{text});
      return kChanged;
  }
}

// The device is tried first, then its related objects in turn, and the first one holding the title
// decides. If its value is not a string the edit is refused there, without trying further objects.
LabelEditResult ENAV_set_property_value(ElectricalList list, std::string_view name,
                                        std::string_view text, Tag device) {
  if (const auto own = ENAV_set_existing_property(device, name, text)) return *own;
  for (const Tag related : ELEC_collate_related_objects(list, device)) {
    if (const auto found = ENAV_set_existing_property(related, name, text)) return *found;
  }
  // Reached only when neither the device nor a related object holds the title, so the property is
  // set on the device itself.
  ELEC_set_device_property(device, std::string{name}, std::string{text});
  return kChanged;
}

// An empty optional means that the object lacks the title and the search may go on; a refusal
// means that the title is there but its value is not a string.
std::optional<LabelEditResult> ENAV_set_existing_property(Tag object, std::string_view name,
                                                          std::string_view text) {
  for (const auto& [title, value] : ROUTE_AskAllCharx(object, CharxOption::kKeepReferences)) {
    if (title != name) continue;
    if (value.GetType() != CharxType::kString) return kUnchanged;
    if (electrical::IsSingleDevice(object)) {
      ELEC_set_device_property(object, title, std::string{text});
    } else {
      KXS::Routing::AttributesManager::SetAttribute(object, title, std::string{text});
    }
    return kChanged;
  }
  return std::nullopt;
}
