// The readers that the fuzzing driver feeds, a row each. A reader's good file is written by the
// system itself wherever it can be, so that the damage starts from what users really exchange.
#include "fuzz/readers.h"

#include <algorithm>

#include "host/system/registry.h"
#include "host/system/text.h"
#include "stress/trial.h"

namespace fuzz {
namespace {

// A harness of three connectors and three wires, one with cut factors and one with a property,
// with the list formats that the route-list files are written and read in.
const Actions kHarness = {
    "new part loom",
    "enter electrical",
    "view-option connection-export-format Wires",
    "view-option connection-import-format Wires",
    "view-option component-export-format Parts",
    "view-option component-import-format Parts",
    "enter electrical",
    "harness H1 as h1",
    "connector J1 in h1 pins 1 2 as j1",
    "connector J2 in h1 pins 1 2 as j2",
    "connector J3 in h1 pins 1 2 as j3",
    "connection W1 from j1 1 to j2 1 in h1 as w1",
    "connection W2 from j1 2 to j3 1 in h1 as w2",
    "connection W3 from j2 2 to j3 2 in h1 as w3",
    "cut-factors w1 1.5 10",
    "charx w2 COLOR red",
    "format Wires connections unique_id Wire 10 fabrication Harness 10 from_comp From 8 "
    "from_port Pin 4 to_comp To 8 to_port Pin 4 multiplier Mult 6 offset Offset 6 COLOR Color 6",
    "format Parts components unique_id Device 10 fabrication Harness 10 comp_type Type 4",
};

// The harness, with its connections written by `exporting` and then deleted, so that reading the
// file back has them to make again.
Actions exported_connections(const Actions& exporting) {
  Actions actions = kHarness;
  actions.insert(actions.end(), {"navigator open ELECCONNNAV"});
  actions.insert(actions.end(), exporting.begin(), exporting.end());
  actions.insert(actions.end(),
                 {"tree expand H1", "tree select W1 W2 W3", "press KX_ROUTE_ELEC_DELETE"});
  return actions;
}

// The harness, with its components written to parts.rpl and one of them deleted.
Actions exported_components() {
  Actions actions = kHarness;
  actions.insert(actions.end(),
                 {"navigator open ELECCOMPNAV", "press KX_ROUTE_ELEC_COMP_EXPORT_ALL",
                  "set \"File Name\" parts", "ok", "tree expand H1", "tree select J3",
                  "press KX_ROUTE_ELEC_COMP_DELETE"});
  return actions;
}

Actions reading_connections(const char* file) {
  return {"press KX_ROUTE_ELEC_CONN_IMPORT_UPDATE", std::string{"set Name "} + file, "ok"};
}

// A run of two stocks with reference ids, a type and an attribute, written to A.xml and deleted,
// so that Import Runs has it to make again.
const Actions kRunFile = {
    "new part plant",
    "enter mechanical",
    "path 0 0 0  100 0 0 stock P25 as first",
    "path 100 0 0  200 0 0 stock P25 as second",
    "attribute first REFERENCE_ID P1",
    "attribute second REFERENCE_ID P2",
    "run A first second",
    "run-type A Process",
    "attribute A SPECIFICATION CS150",
    "write-runs into . A",
    "delete-run A",
    "press KX_RUN_NAV_SHOW_NAV",
};

// The work part's run A of P1 and P2, to be compared with the run of P1 and P3 in other.prt. The
// button stores each run's validity before it compares, so A is stored as broken as it is. The
// host writes no part files, so the setup writes this one as a user's editor would.
const Actions kComparedPart = {
    "new part plant",
    "enter mechanical",
    "path 0 0 0  100 0 0 stock P25 as first",
    "path 100 0 0  200 0 0 stock P25 as second",
    "attribute first REFERENCE_ID P1",
    "attribute second REFERENCE_ID P2",
    "run A first second",
    "run-status A 1",
    "press KX_RUN_NAV_SHOW_NAV",
    "write-file other.prt \"<part units='mm'>\" \"  <stock-data id='p25'>\" "
    "\"    <attribute title='PART_NUMBER' text='P25'/>\" \"  </stock-data>\" "
    "\"  <path id='first' through='0 0 0  100 0 0' stock='p25'>\" "
    "\"    <attribute title='REFERENCE_ID' text='P1'/>\" \"  </path>\" "
    "\"  <path id='third' through='100 0 0  200 0 0' stock='p25'>\" "
    "\"    <attribute title='REFERENCE_ID' text='P3'/>\" \"  </path>\" "
    "\"  <run id='a' label='A' members='first third'/>\" \"</part>\"",
};

const std::vector<std::string_view> kRouteListRefusals = {"warning \"Route List File\"",
                                                          "error \"Import Route List File\""};

// A harness with two display formats of the connection list and two filters, written to
// formats.fmt and filters.flt from List Properties, as a user exchanges them, with the wire's row
// shown in the navigator.
const Actions kFormatsAndFilters = {
    "new part loom",
    "enter electrical",
    "harness H1 as h1",
    "connector J1 in h1 pins 1 2 as j1",
    "connector J2 in h1 pins 1 2 as j2",
    "connection W1 from j1 1 to j2 1 in h1 as w1",
    "format Short connections unique_id Wire 10 to_port Pin 4",
    "format Long connections unique_id Wire 12 from_comp From 8 to_comp To 8",
    "filter Pins \"( from_port == 1 ) || ( to_port == \\\"2\\\" )\"",
    "filter Named \"!( unique_id != \\\"W1\\\" ) && ( length != 0 )\"",
    "navigator open ELECCONNNAV",
    "tree expand H1",
    "press KX_ROUTE_ELEC_CONN_PROPS",
    "push \"Edit Display Format\"",
    "push Export",
    "set Name formats",
    "ok",
    "cancel",
    "press KX_ROUTE_ELEC_CONN_PROPS",
    "push \"Edit Display Filter\"",
    "push Export",
    "set Name filters",
    "ok",
    "cancel",
};

// Import in Define Format or Define Filter, opened from List Properties by its button.
Actions reading_from_list_properties(const char* button, const char* file) {
  return {"press KX_ROUTE_ELEC_CONN_PROPS", std::string{"push \""} + button + "\"", "push Import",
          std::string{"set Name "} + file, "ok"};
}

const std::vector<std::string_view> kOwnFileRefusals = {"error \"Import File\""};
// List Properties rebuilds the navigator's columns and rows after Define Format or Define Filter.
const std::vector<std::string_view> kNavigatorClasses = {"ENAV_module_root", "ENAV_column",
                                                         "TreeList", "TL_item_s"};

// The run navigator's column layout, written to the registry when the user leaves the application
// after adding a column of the run's attribute MATERIAL and choosing the shown columns; then the
// undo past the navigator's first use, so that the next use reads the layout again. The layout
// that it starts from holds a column of a later version's type 9, which goes back as it came.
const Actions kColumnLayout = {
    R"(registry "HKEY_CURRENT_USER\\Software\\Corvantis Solutions\\###\\@@@@\\General\\RUNNAV\\Columns\\" )"
    R"("Column Headers" "Item<1E>150<1E>0<1E>1<1D>Later<1E>80<1E>9<1E>1<1D>Run Type<1E>0<1E>4<1E>1")",
    "new part plant",
    "enter mechanical",
    "path 0 0 0  100 0 0 stock P25 as upstream",
    "run R1 upstream",
    "attribute R1 MATERIAL Steel",
    "mark Before",
    "press KX_RUN_NAV_SHOW_NAV",
    "press KX_RUN_NAV_PROPERTIES",
    "push Columns",
    "set \"Attribute Title\" MATERIAL",
    "push \"Add Column\"",
    "set Columns Item MATERIAL",
    "ok",
    "exit",
    "undo",
};

// What the run navigator makes when it opens, whatever its layout; R1's rows among them.
const std::vector<std::string_view> kRunNavigatorClasses = {"RUN_NAV_module_root",
                                                            "RUN_NAV_nav",
                                                            "RUN_NAV_run_node",
                                                            "RUN_NAV_stock_item_node",
                                                            "RUN_NAV_item_set",
                                                            "RUN_NAV_item_set_node",
                                                            "RUN_NAV_item_node_rules",
                                                            "RUN_NAV_item_set_node_rules",
                                                            "RUN_NAV_routing_node_rules",
                                                            "RUN_NAV_run_node_rules",
                                                            "RUN_NAV_spool_node_rules",
                                                            "RunNavColumn",
                                                            "StoredPerPartState",
                                                            "TreeList",
                                                            "TreeListManager",
                                                            "TL_item_s"};

constexpr std::string_view kColumnsKey =
    "HKEY_CURRENT_USER\\Software\\Corvantis Solutions\\###\\@@@@\\General\\RUNNAV\\Columns\\";
constexpr std::string_view kColumnsValue = "Column Headers";
constexpr std::string_view kInvalidColumns = "Received invalid registry entry for Run Navigator";

// A column's record: title, width, type and shown flag, each but the last ended by 0x1E; the
// records are joined by 0x1D.
struct ColumnRecord {
  std::string title;
  int width = 0;
  int type = 0;
  bool shown = false;
  bool operator==(const ColumnRecord&) const = default;
};

struct ColumnLayout {
  std::vector<ColumnRecord> records;  // up to the first invalid one
  bool complete = true;
};

ColumnLayout column_layout(std::string_view value) {
  ColumnLayout layout;
  if (value.empty()) return layout;
  for (const std::string& record : split(value, '\x1D')) {
    std::vector<std::string> fields = split(record, '\x1E');
    if (fields.size() < 4) {
      layout.complete = false;
      return layout;
    }
    fields[3] = record.substr(fields[0].size() + fields[1].size() + fields[2].size() + 3);
    layout.records.push_back({.title = fields[0],
                              .width = parse_int(fields[1]).value_or(0),
                              .type = parse_int(fields[2]).value_or(0),
                              .shown = parse_int(fields[3]).value_or(0) != 0});
  }
  return layout;
}

bool is_known_column_type(int type) { return type >= 0 && type <= 6; }

// The navigator opens on any layout, notes an invalid record and keeps the records before it, and
// writes back at exit the records that it read, in their order, with their types and shown flags;
// a record of a type that it does not know goes back exactly as it was read.
void check_column_layout(const std::string& damaged, const std::vector<std::string>& heard) {
  if (std::ranges::find(heard, "window \"Run Navigator\"") == heard.end()) {
    stress::fail("the run navigator did not open");
  }
  const ColumnLayout read = column_layout(damaged);
  const bool noted = std::ranges::any_of(
      heard, [](const std::string& line) { return line.starts_with(kInvalidColumns); });
  if (noted == read.complete) {
    stress::fail(read.complete ? "a sound layout was noted as invalid"
                               : "an invalid layout went unnoted");
  }
  const ColumnLayout written =
      column_layout(REG_ask_binary_string(kColumnsKey, kColumnsValue).value_or(""));
  if (!written.complete) stress::fail("the layout written back is invalid");
  const std::size_t expected = damaged.empty() ? 6 : read.records.size();
  if (written.records.size() != expected) {
    stress::fail(formatted("%d columns were read and %d written back", static_cast<int>(expected),
                           static_cast<int>(written.records.size())));
  }
  for (std::size_t i = 0; i < read.records.size() && i < written.records.size(); ++i) {
    const ColumnRecord& was = read.records[i];
    const ColumnRecord& is = written.records[i];
    const bool kept =
        is_known_column_type(was.type) ? is.type == was.type && is.shown == was.shown : is == was;
    if (!kept) stress::fail(formatted("column %d was not written back as it was read", i + 1));
  }
}

}  // namespace

const std::vector<Reader>& readers() {
  static const std::vector<Reader> table = {
      {.name = "connection-list",
       .setup = exported_connections(
           {"press KX_ROUTE_ELEC_CONN_EXPORT_ALL", "set \"File Name\" wires", "ok"}),
       .file = "wires.rcl",
       .reading = reading_connections("wires.rcl"),
       .refusals = kRouteListRefusals},
      {.name = "zeqxml",
       .setup = exported_connections(
           {"press KX_ROUTE_ELEC_CONN_EXPORT_ZEQXML", "set Name wires.zeqxml", "ok"}),
       .file = "wires.zeqxml",
       .reading = reading_connections("wires.zeqxml"),
       .refusals = kRouteListRefusals},
      {.name = "component-list",
       .setup = exported_components(),
       .file = "parts.rpl",
       .reading = {"press KX_ROUTE_ELEC_COMP_IMPORT_UPDATE", "set Name parts.rpl", "ok"},
       .refusals = kRouteListRefusals},
      {.name = "run-file",
       .setup = kRunFile,
       .file = "A.xml",
       .reading = {"press KX_RUN_NAV_IMPORT_RUNS", "set Name .", "ok"},
       .refusals = {"error \"Import Runs\""}},
      {.name = "compared-part",
       .setup = kComparedPart,
       .file = "other.prt",
       .reading = {"press KX_RUN_NAV_COMPARISON_SETTINGS", "set @3 other.prt", "ok"},
       .refusals = {"error \"Compare Runs\""}},
      {.name = "format-file",
       .setup = kFormatsAndFilters,
       .file = "formats.fmt",
       .reading = reading_from_list_properties("Edit Display Format", "formats.fmt"),
       .refusals = kOwnFileRefusals,
       .rebuilt_classes = kNavigatorClasses,
       .record_start = "Connection List Display Format"},
      {.name = "filter-file",
       .setup = kFormatsAndFilters,
       .file = "filters.flt",
       .reading = reading_from_list_properties("Edit Display Filter", "filters.flt"),
       .refusals = kOwnFileRefusals,
       .rebuilt_classes = kNavigatorClasses,
       .record_start = "Route List Filter"},
      {.name = "column-layout",
       .setup = kColumnLayout,
       .file = kColumnsValue,
       .registry_key = kColumnsKey,
       .reading = {"enter mechanical", "press KX_RUN_NAV_SHOW_NAV", "tree expand R1", "show tree",
                   "show syslog Run Navigator", "exit"},
       .refusals = {kInvalidColumns},
       .rebuilt_classes = kRunNavigatorClasses,
       .refuses_every_cut = false,
       .check = check_column_layout},
  };
  return table;
}

}  // namespace fuzz
