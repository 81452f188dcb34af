// The Summary of the connection wizards.
#include "electrical/connection_summary.h"

#include <string>

#include "electrical/connection_wizard.h"
#include "electrical/stock_pages/stock_fields.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

using electrical_type = KXS::Routing::Electrical::ComponentType;

// How many lines the summary holds at most.
constexpr std::size_t kStockOnlyLines = 30;
// The full summary's limit grows with the intermediates: two of them give (2 + 5) * 10 = 70 lines.
// The longest block, a cable's, takes 13 lines, over the ten per record, but the five extra
// records make up for it. Recheck this sum when adding lines to a block.
constexpr std::size_t kLinesPerRecord = 10;
constexpr std::size_t kRecordsBesideIntermediates = 5;

// "label: value", each line ending in a carriage return.
std::string labelled(std::string_view label, std::string_view value) {
  // Only the label goes through nat110 here; a value that needs it must be passed through by the
  // caller, as text() does and the numeric methods do not. "Color" with "Red" is joined as "Color:
  // Red" before the carriage return.
  std::string line = nat110(label);
  line.append(": ").append(value).append("\r");
  return line;
}

// Collects the summary in call order up to a fixed number of lines. The public methods that write
// a line all go through add(), which alone enforces the line count and the line length.
class SummaryLines {
 public:
  explicit SummaryLines(std::size_t capacity) : capacity_{capacity} {}

  void header(std::string_view title) { add(nat110(title) + " \r"); }
  void text(std::string_view label, std::string_view value) { add(labelled(label, nat110(value))); }
  // Leaves out the whole line, label included, when the value is empty; text() writes its line
  // regardless.
  void text_if_set(std::string_view label, std::string_view value) {
    if (!value.empty()) text(label, value);
  }
  void real(std::string_view label, double value) {
    add(labelled(label, stock_number_text(value)));
  }
  void integer(std::string_view label, int value) { add(labelled(label, std::to_string(value))); }

  // Moves the lines out, so this must be the last call on the object.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  // Once the capacity is reached, further lines are dropped silently, so what is added last is
  // lost first. The length limit applies to the finished line: label, separator and carriage
  // return count towards it too.
  void add(std::string line) {
    if (lines_.size() < capacity_) lines_.push_back(within_field(std::move(line)));
  }

  std::size_t capacity_;
  std::vector<std::string> lines_;
};

const char* stock_type_name(ConnectionStockType type) {
  switch (type) {
    case ConnectionStockType::kWire:
      return "##04Wire";
    case ConnectionStockType::kCable:
      return "##02Cable";
    case ConnectionStockType::kShield:
      return "Shield";
    default:
      return "##428None";
  }
}

void add_connection(SummaryLines& lines, const ROUTE_conn_wiz_conn_s& connection) {
  lines.header("**** Connection Properties ****");
  lines.text_if_set("Name", connection.name);
  lines.text_if_set("##01Fabrication", connection.fabrication);
  lines.text("Stock Type", stock_type_name(connection.stock_type));
  lines.real("Cut Length", connection.cut_length);
}

// Label and value are chosen together because the label text itself differs with the component
// type.
struct TypeLine {
  const char* label;
  const char* value;
};

TypeLine type_line(electrical_type type) {
  switch (type) {
    case electrical_type::kConnector:
      return {"##784Type", "Connector"};
    case electrical_type::kSplice:
      return {"##782Type", "Splice"};
    case electrical_type::kDevice:
      return {"##783Type", "Device"};
    default:
      return {"##784Type", "Other"};
  }
}

void add_component(SummaryLines& lines, std::string_view title,
                   const ROUTE_conn_wiz_comp_s& component) {
  lines.header(title);
  lines.text_if_set("Component Name", component.comp_name);
  lines.text_if_set("Part Name", component.part_name);
  // A component type always holds some value, even in a record nobody filled in, so it is shown
  // only when a unique id or connector id is present. A component with just a name gives its
  // header and the name line, and an empty one gives the header alone.
  if (!component.unique_id.empty() || !component.connector_id.empty()) {
    const TypeLine type = type_line(component.comp_type);
    lines.text(type.label, type.value);
  }
  lines.text_if_set("Unique ID", component.unique_id);
  lines.text_if_set("Connector ID", component.connector_id);
  lines.text_if_set("Pin Name", component.pin_name);
}

const char* wire_class_name(WireClass wire_class) {
  switch (wire_class) {
    case WireClass::kStowed:
      return "Stowed";
    case WireClass::kTwisted:
      return "Twisted";
    default:
      return "Regular";
  }
}

// Descriptive texts are skipped when empty, but diameter, multiplier, offset, gauge and class are
// written every time, so a zero gauge still shows. Multiplier and offset are expression texts as
// typed, hence text() and not real().
void add_wire(SummaryLines& lines, const ROUTE_conn_wiz_wire_s& wire) {
  lines.header("**** Wire Properties ****");
  lines.text_if_set("Name", wire.part_name);
  lines.text_if_set("##615Type", wire.type);
  lines.text_if_set("Part Number", wire.part_number);
  lines.text_if_set("Color", wire.color);
  lines.real("Outer Diameter", wire.od);
  lines.text("Multiplier", wire.multiplier);
  lines.text("Offset", wire.offset);
  lines.real("Gauge", wire.gauge);
  lines.text("Class", wire_class_name(wire.wire_class));
}

// Serves cable and shield alike, with the title telling them apart. All dimensions are listed
// whatever the cross-section, so a circular cable also shows its width and height.
void add_cable(SummaryLines& lines, std::string_view title, const ROUTE_conn_wiz_cable_s& cable) {
  lines.header(title);
  lines.text_if_set("Part Name", cable.part_name);
  lines.text_if_set("Part Number", cable.part_number);
  lines.text_if_set("Color", cable.color);
  lines.text("multiplier", cable.multiplier);
  lines.text("offset", cable.offset);
  lines.text("Cross-section Type",
             cable.cable_type == CableCrossSection::kFlat ? "##15Flat" : "##82Circular");
  lines.real("Outer Diameter", cable.od);
  lines.real("Width", cable.width);
  lines.real("Height", cable.height);
  lines.real("Cover Thickness", cable.cover_thickness);
  lines.real("Wire Spacing", cable.wire_spacing);
  lines.integer("##101Location", cable.location);
}

// Only the record matching the stock type is read: the wire record for a wire, the cable record
// for both cable and shield. A connection without stock adds nothing, not even a header.
void add_stock(SummaryLines& lines, const ROUTE_conn_wiz_data_s& data) {
  switch (data.connection.stock_type) {
    case ConnectionStockType::kWire:
      return add_wire(lines, data.wire);
    case ConnectionStockType::kCable:
      return add_cable(lines, "**** Cable Properties ****", data.cable);
    case ConnectionStockType::kShield:
      return add_cable(lines, "**** Shield Properties ****", data.cable);
    case ConnectionStockType::kNone:
      return;
  }
}

}  // namespace

// Connection and stock are listed in both forms; stock_only leaves out the From, To and
// intermediate components between them. The stock comes last, so it would be the first to suffer
// if the capacity were set too low.
std::vector<std::string> route_conn_wiz_summary_lines(const ROUTE_conn_wiz_data_s& data,
                                                      bool stock_only) {
  SummaryLines lines{stock_only ? kStockOnlyLines
                                : (data.intermediates.size() + kRecordsBesideIntermediates) *
                                      kLinesPerRecord};
  add_connection(lines, data.connection);
  if (!stock_only) {
    add_component(lines, "**** From Component Properties ****", data.from_comp);
    add_component(lines, "**** To Component Properties ****", data.to_comp);
    for (const ROUTE_conn_wiz_comp_s& intermediate : data.intermediates) {
      add_component(lines, "**** Intermediate Component Properties ****", intermediate);
    }
  }
  add_stock(lines, data);
  return lines.take();
}

WizardResponse route_conn_wiz_summary_page(const ROUTE_conn_wiz_data_s& data, bool stock_only,
                                           WizardDialog& wizard) {
  // The lines are built once, before the dialog opens, and serve both the page's labels and the
  // button. The button's callback holds them by reference, so they must stay alive until
  // WIZ_dialog returns.
  const std::vector<std::string> lines = route_conn_wiz_summary_lines(data, stock_only);
  Dialog page{.items = {item::label(""), item::label("Summary"),
                        std::move(item::button("View Details and Edit", [&] {
                          for (const std::string& line : lines) {
                            listUIaddLine(line);
                          }
                        })).with_icons({"annotationeditor_lc.bmp"})}};
  for (const std::string& line : lines) page.items.push_back(item::label(line));
  return WIZ_dialog(wizard, page);
}
