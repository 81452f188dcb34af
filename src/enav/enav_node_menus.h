// The context menus of the electrical navigators' rows: one for the component navigator and one
// for the connection navigator, built afresh for each right-click and trimmed to what the
// selected rows allow.
#pragma once

#include <vector>

#include "host/ui/tree_menu.h"

namespace KXS {

class ENAV_node;

// The commands of the component navigator's rows.
enum ComponentNodeCommand {
  kAutoAssign = 0,
  kManualAssign = 1,
  kAssignProxy = 2,
  kUnassign = 3,
  kPlaceConnector = 4,
  kCreateTerminals = 5,
  kViewConnections = 6,
  kFitComponent = 7,
  kFitComponents = 8,
  kComponentMenu = 9,
  kDeleteComponents = 10,
  kExportSelectedComponents = 11,
  kListComponents = 12,
  kComponentStatusReport = 13,
  kPortReport = 14,
  kCreateComponent = 15,
  kEditComponent = 16,
  kSeparateConnectors = 17,
  kCombineConnectors = 18,
  kComponentSeparator = 19,
  kComponentVariantOptions = 20,
  kComponentVariantConditions = 21,
  kPlaceSplice = 22,
  kRemoveSplicePosition = 23,
};

// The commands of the connection navigator's rows.
enum ConnectionNodeCommand {
  kDisplay = 0,
  kViewComponents = 1,
  kAutoRouteMenu = 2,
  kManualRouteMenu = 3,
  kUnroute = 4,
  kStockMenu = 5,
  kBundleStockStyleMenu = 6,
  kConnectionSeparator = 7,
  kConnectionMenu = 8,
  kCutLength = 9,
  kHide = 10,
  kDeleteConnections = 11,
  kExportSelectedConnections = 12,
  kListConnections = 13,
  kConnectionStatusReport = 14,
  kAutoRouteComponentLevel = 15,
  kAutoRoutePinLevel = 16,
  kAutoRouteMixedLevel = 17,
  kManualRouteComponentLevel = 18,
  kManualRoutePinLevel = 19,
  kManualRouteMixedLevel = 20,
  kAutoRoutePartial = 21,
  kCreateConnection = 22,
  kManualRoutePartial = 23,
  kEditConnection = 24,
  kSpecifyConduit = 25,
  kAssignStock = 26,
  kStockReport = 27,
  kCenterline = 28,
  kSimple = 29,
  kConnectionVariantOptions = 30,
  kConnectionVariantConditions = 31,
  kCreateFormboardDrawing = 32,
};

/// The menu for the selected rows of the node's tree, of which `selected` are the nodes in
/// order; there is always one at least.
TreeMenu ENAV_build_component_node_menu(const std::vector<const ENAV_node*>& selected);
TreeMenu ENAV_build_connection_node_menu(const std::vector<const ENAV_node*>& selected);

/// The same for the rows that the node's tree has selected.
TreeMenu ENAV_build_component_node_menu(const ENAV_node& node);
TreeMenu ENAV_build_connection_node_menu(const ENAV_node& node);

}  // namespace KXS
