// The readers that the fuzzing driver feeds, a row each. A reader's good file is written by the
// system itself wherever it can be, so that the damage starts from what users really exchange.
#include "fuzz/readers.h"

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

const std::vector<std::string_view> kRouteListRefusals = {"warning \"Route List File\"",
                                                          "error \"Import Route List File\""};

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
  };
  return table;
}

}  // namespace fuzz
