// Renames a connector device as Edit Components does, from the names it has to those given.
#include "console/fixtures.h"
#include "electrical/connector_renaming.h"
#include "host/routing/electrical/connectors.h"

namespace {

using console::Words;

std::string name_or_empty(Words& words) {
  std::string name = words.text();
  return name == "-" ? "" : name;
}

void rename_connector(Words& words) {
  const Tag device = words.object();
  const CompConnName ids = ELEC_ask_comp_conn_name(device);
  ConnectorNames new_names;
  new_names.component = name_or_empty(words);
  new_names.connector = name_or_empty(words);
  UI_ENAV_rename_component_connector(device, {ids.device_id, ids.connector_id}, new_names);
}

const console::Verb kVerbs[] = {
    {"rename-connector", "DEVICE COMPONENT|- CONNECTOR|-",
     "give a connector device new component and connector names, as Edit Components does",
     rename_connector},
};

}  // namespace
