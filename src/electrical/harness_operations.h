// The operations on a harness's devices that the electrical navigators, their menus and state
// icons start: routing and unrouting connections, assigning, unassigning and placing connectors.
// Each takes the devices as the navigator hands them out and picks those it can act on itself.
#pragma once

#include "host/system/tag.h"

// How a connection is routed, as the routing model takes it.
enum class RouteType {
  kAutoPin = 0,
  kAutoComponent = 1,
  kAutoMixed = 2,
  kManualPin = 3,
  kManualComponent = 4,
  kManualMixed = 5,
  kAutoPartial = 6,
  kManualPartial = 7,
};

/// While one lives, Auto Route leaves its refresh of the connection navigator to `finish`, and
/// Auto Route and Unroute leave their application of the logical associations to it, so that a
/// command that routes connection after connection applies the associations of each part once
/// and refreshes once, at its end, the rows of the connections it routed and of the devices above
/// them (every row, after a route of the whole part), but for those that an update has refreshed
/// since their route and that have not changed since. Its end without `finish` (on an error,
/// which the command's mark takes back) applies and refreshes nothing.
class BatchedNavigatorRefresh {
 public:
  BatchedNavigatorRefresh();
  ~BatchedNavigatorRefresh();
  BatchedNavigatorRefresh(const BatchedNavigatorRefresh&) = delete;
  BatchedNavigatorRefresh& operator=(const BatchedNavigatorRefresh&) = delete;
  void finish();
  /// False when no batch is open; else the part's associations wait for the outermost `finish`.
  static bool defers_logical_associations(Tag part);
};

/// Auto Route, under the mark "Route List: Auto Route". With `whole_part` every connection of the
/// work part is routed, whatever the devices. The connections left unrouted end up selected in
/// the connection navigator.
void UI_ELEC_auto_route_connections(RouteType type, const Tags& devices, bool whole_part);
/// Manual Route, under the mark "Route List: Manual Route": a connection with one path is routed
/// along it, one with several lets the user choose.
void UI_ELEC_manual_route_connections(RouteType type, const Tags& devices);
/// Unroute, under the mark "Route List: Unroute". With `whole_part` every connection of the work
/// part is unrouted.
void UI_ELEC_unroute_connections(const Tags& devices, bool whole_part);
/// Applies again the logical associations of the part that owns the object, or leaves them to
/// the open batch.
void UI_ELEC_apply_logical_associations(Tag object);
/// Applies again the logical associations of the part, at once.
void UI_ELEC_apply_part_logical_associations(Tag part);

/// Auto-assign, under the mark "Route List: Auto-assign": a component for each connector device.
void UI_ELEC_auto_assign_components(const Tags& devices);
/// Unassign, under the mark "Route List: Unassign".
void UI_ELEC_unassign_components(const Tags& devices);
/// Auto-Place, under the mark "Route List: Auto-Place": places a part for each unassigned
/// dependent connector and lists what it did.
void UI_ELEC_auto_place_components(const Tags& devices);
