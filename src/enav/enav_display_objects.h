// What shows the navigators' devices in the graphics window, and the rows of what the user
// picks there. Which objects count is set by the view's two options: highlight stock and
// highlight wire path.
#pragma once

#include <set>

#include "enav/enav.h"

namespace KXS::Routing::Electrical {
class QuorexBundleDataManager;
}  // namespace KXS::Routing::Electrical

// The collectors. Each adds to `objects` and passes over the null tag.

/// The segments of a route wire's path.
void ENAV_collect_wire_path(Tag wire, std::set<Tag>& objects);
/// The bodies of the route wire's stocks that `stocks` does not hold yet, which it then does.
void ENAV_collect_wire_stock_bodies(Tag wire, std::set<Tag>& objects, std::set<Tag>& stocks);
/// The splice objects at the ends of the route wire's segments.
void ENAV_collect_wire_splice_objects(Tag wire, std::set<Tag>& objects);
/// The object as the work occurrence shows it; for a group of ports, the components of its ports.
void ENAV_collect_connector_objects(Tag object, std::set<Tag>& objects);
/// The path and bundle bodies that Quorex gave a connection of the device's name.
void ENAV_collect_quorex_connection_objects(Tag device, std::set<Tag>& objects);
/// The live stocks on the segment that are Quorex bundles.
std::set<Tag> ENAV_ask_quorex_bundle_stocks(Tag segment);
/// A harness, cable or shield: its members that the list shows, theirs, and so on down.
void ENAV_collect_display_children(Tag device, KXS::ElectricalList list, std::set<Tag>& devices);
/// What still shows the devices of the navigator's selected rows.
std::set<Tag> ENAV_collect_selected_display_objects(KXS::ElectricalList list);
/// A stock device that Quorex routes, through its connection.
bool ENAV_is_externally_routed_device(Tag device);
/// Through the work occurrence, when there is one.
Tag ENAV_ask_occ_in_work(Tag object);

/// Selects or deselects the rows of the devices of the wires, and highlights their stock and
/// path as the options say. Selecting does nothing while a classic dialog is open.
void ENAV_select_nodes_of_wires(const KXS::ENAV_base& navigator, const std::set<Tag>& wires,
                                bool select);
/// Selects or deselects the rows of the devices that refer to the object.
void ENAV_select_nodes_of_tag(const KXS::ENAV_base& navigator, Tag object, bool select);
