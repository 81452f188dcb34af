// Assigning connector devices to the components of the assembly, and proposing parts and places
// for connectors that depend on another. A component matches a connector by the current
// application view's method: the part's file name against the connector's part name, the
// component's name against its component name, or a component attribute against a field of the
// connector.
//
// A device relationship is kept on its relating connector, which lists the connectors that depend
// on it (a mating connector of a placed connector, for example).
#pragma once

#include <string>
#include <vector>

#include "host/geometry/math.h"
#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

/// Assigned: the connector names a component, or another object, that is still there.
bool IsAssigned(Tag connector);
/// Whether a connection that ends or passes at one of its pins is routed.
bool HasRoutedConnections(Tag connector);
/// The connector devices assigned to the component, oldest first.
Tags AskComponentConnectors(Tag component);

}  // namespace KXS::Routing::Electrical

/// Whether a connector device of the route list is assigned to the component.
bool ELEC_component_is_in_component_list(Tag component);
bool ELEC_is_device_in_a_relationship(Tag connector);
bool ELEC_is_relating_connector_device(Tag connector);
/// The connector that the connector depends on; null for one that depends on none.
Tag ELEC_ask_relating_connector(Tag connector);
/// The device id of the connector that the connector depends on, or else its own.
std::string ELEC_ask_relating_device_name(Tag connector);

/// The components of the work part that match the connector, oldest first.
Tags ELEC_get_parts_matching_conn_device(Tag connector);
/// Assigns each connector, in order, to the first matching component that no connector has yet,
/// with method "A". A connector without such a component stays as it was. Answers those assigned.
Tags ELEC_auto_assign_connectors(const Tags& connectors);

/// Checks the harness objects that a command changed; without objects there is nothing to check.
void ELEC_validate_harness_objects(const Tags& objects);

// Placing a part for a connector that depends on another.

/// The characteristics of the parts that fit the connector, best first: its part name, when it
/// has one. None for a connector that names no part.
std::vector<CharxMap> ELEC_ask_placement_characteristics(Tag connector);
/// A port of the relating connector's component that nothing is connected to, where a mating
/// part goes; null when there is none.
struct PlacementLocation {
  Tag location = kNullTag;
  Vec3 position;
};
PlacementLocation ELEC_ask_placement_location(Tag connector);
/// Loads the part that the characteristics name and places it at the location, facing it.
/// Answers the new component, or null when the part cannot be loaded.
Tag ELEC_place_part_at_location(Tag connector, const CharxMap& characteristics, Tag location);
