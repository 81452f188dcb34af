// The export of a part's runs to the exchange format ZEQXML: each routing with the ids of its
// runs, and each run with the labels of its From, member and To items.
#include <pugixml.hpp>

#include "host/routing/runs.h"
#include "host/system/objects.h"
#include "system/observation.h"

namespace {

void write_items(pugi::xml_node run_node, const char* list, const Tags& items) {
  for (const Tag item : items) {
    pugi::xml_node node = run_node.append_child("Item");
    node.append_attribute("list") = list;
    node.append_attribute("name") = om::label(item).c_str();
  }
}

void write_run(pugi::xml_node top, Tag run) {
  pugi::xml_node node = top.append_child("Run");
  node.append_attribute("id") = KXS::Routing::GetRunId(run).c_str();
  write_items(node, "from", ROUTE_run_ask_from_items(run));
  write_items(node, "member", ROUTE_run_ask_member_items(run));
  write_items(node, "to", ROUTE_run_ask_to_items(run));
}

void write_routing(pugi::xml_node top, Tag routing) {
  pugi::xml_node node = top.append_child("Routing");
  node.append_attribute("name") = ROUTE_ask_routing_name(routing).c_str();
  for (const Tag run : ROUTE_ask_routing_runs(routing)) {
    node.append_child("RunRef").append_attribute("id") = KXS::Routing::GetRunId(run).c_str();
  }
}

}  // namespace

void KXS::Routing::LogRoutingsForCleanUp(Tag part) {
  host::record("log routings for clean-up in " + om::label(part));
}

int KXS::Routing::ROUTE_zeqxml_export_mech_data(Tag part, const std::string& file) {
  pugi::xml_document document;
  pugi::xml_node top = document.append_child("ZEQXML");
  for (const Tag routing : ROUTE_ask_routings_in_part(part)) write_routing(top, routing);
  for (const Tag run : ROUTE_run_ask_runs_in_part(part)) write_run(top, run);
  return document.save_file(file.c_str(), "  ") ? 1 : 0;
}
