// Giving a connector device new names: its component's name and its own. Whether it stands alone,
// makes a component of its own or is one of a component's connectors follows from which of the
// names are set, before and after.
#pragma once

#include <string>
#include <vector>

#include "host/system/tag.h"

struct ConnectorNames {
  std::string component;  ///< the device id
  std::string connector;  ///< the connector id
};

// What a renaming does to the device, in the order given.
enum class RenameStep {
  kMakeStandaloneConnector,
  kMakeComponentDevice,
  kDetachFromComponents,
  kAttachToComponent,  ///< of the new component name
  kNameConnector,      ///< with the new connector name
  kNameComponent,      ///< with the new component name
};

struct RenamePlan {
  std::vector<RenameStep> steps;
  std::string chosen_name;  ///< the device's name at the end; empty when no rule applies
};

/// The steps of every rule that the old and new names meet, in the rules' order, and the name that
/// the last of them chooses.
RenamePlan UI_ENAV_plan_renaming(const ConnectorNames& old_names, const ConnectorNames& new_names);

/// Renames the connector device, then gives it the chosen name and route-list id.
void UI_ENAV_rename_component_connector(Tag device, const ConnectorNames& old_names,
                                        const ConnectorNames& new_names);
