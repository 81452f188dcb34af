// Routing electrical connections along the harness's segments. A routed connection's stock device
// is assigned to the stock that carries it, which lists the segments from its From end on.
//
// The path of a connection runs through its intermediate pins in order. At pin level an end is the
// terminal port of the pin's name on the connector's component; at component level any port of
// that component; mixed takes the pin where the component has its terminal, else the component;
// a partial route leaves out the ends that the part does not hold.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/system/error_codes.h"
#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

// How a connection came to be routed.
inline constexpr const char* kRoutedAutomatically = "A";
inline constexpr const char* kRoutedManually = "M";

// The ends a route runs between.
enum class RouteLevel { kPin = 0, kComponent = 1, kMixed = 2, kPartial = 3 };

// A route's outcome for one object: kOk when it was routed.
struct RouteError {
  Tag object = kNullTag;
  ErrorCode code = ErrorCode::kOk;
};
using RouteErrors = std::vector<RouteError>;

// What an automatic route of a list or of the whole part did: one entry for each connection.
struct AutoRouteResult {
  int routed = 0;
  RouteErrors errors;
};

// The level that an automatic route type routes at: 0 pin, 1 component, 2 mixed, 6 partial.
RouteLevel RouteLevelOfAutoRouteType(int route_type);

/// For each device in turn, the shortest way by length between its connection's ends, or the
/// reason there is none; the model is searched once for all of them. Each stock device must have
/// a logical connection.
struct ShortestRoute {
  Tags segments;
  ErrorCode error = ErrorCode::kOk;
};
std::vector<ShortestRoute> FindShortestRoutes(const Tags& stock_devices, RouteLevel level);

/// Distinct ways without a loop between the connection's ends, shortest first and at most
/// `most`; none when `error` says why.
struct CandidateRoutes {
  std::vector<Tags> routes;
  ErrorCode error = ErrorCode::kOk;
};
CandidateRoutes FindCandidateRoutes(Tag stock_device, RouteLevel level, std::size_t most);

/// Routes the device along the segments (none for a jumper within one connector), replacing any
/// route it had. `method` is "A" or "M". Its length is that of the segments, and its cut length
/// follows.
void RouteAlongSegments(Tag stock_device, RouteLevel level, const Tags& segments,
                        const std::string& method);
/// Takes the route away; true when there was one.
bool Unroute(Tag stock_device);
bool IsRouted(Tag stock_device);
/// Whether a routed connection runs along the segment, or along the one it is an occurrence of.
bool IsSegmentRouted(Tag segment);
// The segments of its route, from the From end on; empty while unrouted.
Tags AskRouteSegments(Tag stock_device);

// What a device's deletion answers: a routed connection and an assigned component stay.
enum class DeleteResult { kDeleted = 0, kRouted = 1, kAssigned = 2 };
/// Deletes the device unless it is a routed connection or an assigned connector. A deleted
/// connector leaves the connections at its pins without that end.
DeleteResult DeleteDevice(Tag device);

}  // namespace KXS::Routing::Electrical

// The objects at a connection's two ends: at pin level the terminal ports of its pins, else the
// components of its connectors. An end that is not placed has none.
enum class EndLevel { kPin = 1, kComponent = 2 };
struct ToFromInfo {
  Tags from;
  Tags to;
};
ToFromInfo ELEC_get_to_from_info(Tag stock_device, EndLevel level);

// The devices that can be routed (`purpose` 1: electrical stock devices with a connection
// between two pins) or assigned (2: connector devices), in the order given.
enum class DevicePurpose { kRoute = 1, kAssign = 2 };
Tags ELEC_filter_single_devices_to_route_or_assign(const Tags& devices, DevicePurpose purpose);
// The electrical stock devices of the part that can be routed, oldest first.
Tags ELEC_ask_routable_devices(Tag part);
// Children before parents, then oldest first.
void ELEC_sort_devices_for_route(Tags& devices);
