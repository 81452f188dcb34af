// Routing electrical connections: the ways between a connection's ends over the work part's
// routing graph, and the stock that carries a routed connection along its segments.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <vector>

#include "host/geometry/curves.h"
#include "host/part/context.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/system/errors.h"
#include "part/attachments.h"
#include "routing/electrical/model.h"
#include "routing/search/route_graph.h"
#include "system/store.h"

using namespace host::electrical;
namespace electrical = KXS::Routing::Electrical;

namespace host::electrical {

// The stock that carries a routed connection.
struct ElectricalRoute : om::Stored<ElectricalRoute, RouteObject> {
  Tag device = kNullTag;
  Tags segments;  // from the From end on
  KXS::Routing::Electrical::RouteLevel level = KXS::Routing::Electrical::RouteLevel::kPin;

  void links(om::Links& links) override {
    links.needs(device);
    links.uses(segments);
  }
  std::string describe() const override { return "stock of " + om::label(device); }
};

}  // namespace host::electrical

namespace KXS::Routing::Electrical {

// The component that the connector is assigned to in the work part; null for any other.
Tag component_of(Tag connector);
std::optional<Tag> terminal_named(Tag component, const std::string& name);

namespace {

using RouteLevel = electrical::RouteLevel;

// The routing method of a connection that is not routed.
constexpr const char* kNotRouted = "N";

// Where a leg of a route may start or end, or why it cannot.
struct RouteEnd {
  Tags vertices;
  ErrorCode error = ErrorCode::kOk;
};

}  // namespace

Tag component_of(Tag connector) {
  const Tag object = ELEC_ask_display_tag(connector);
  if (!object || !om::is_alive(object)) return kNullTag;
  return om::read(object).part() == CONTEXT_ask_work_part() ? object : kNullTag;
}

std::optional<Tag> terminal_named(Tag component, const std::string& name) {
  for (const Tag port : ROUTE_find_port_occs(component)) {
    if (IsTerminalPort(port) && ROUTE_ask_terminal_name(port) == name) return port;
  }
  return std::nullopt;
}

namespace {

// A terminal inside its connector is reached where its multi-port meets the routing.
Tags terminal_vertices(host::RouteGraph& graph, Tag terminal) {
  Tags vertices = graph.vertices_of(terminal);
  if (vertices.empty()) vertices = graph.vertices_of(GetMultiPortFromTerminalPort(terminal));
  return vertices;
}

RouteEnd end_at(host::RouteGraph& graph, Tag pin, RouteLevel level) {
  const Tag component = component_of(AskPinConnector(pin));
  if (!component) return {{}, ErrorCode::kRouteElecEndNotInPart};
  if (level != RouteLevel::kComponent) {
    if (const auto terminal = terminal_named(component, AskPinName(pin))) {
      return {terminal_vertices(graph, *terminal), ErrorCode::kOk};
    }
    if (level == RouteLevel::kPin) return {{}, ErrorCode::kRouteElecNoTerminal};
  }
  return {graph.vertices_of(component), ErrorCode::kOk};
}

// The ends in order along the connection; a partial route leaves out those it cannot reach.
struct RouteEnds {
  std::vector<RouteEnd> ends;
  ErrorCode error = ErrorCode::kOk;
};

RouteEnds ends_of(host::RouteGraph& graph, Tag stock_device, RouteLevel level) {
  const Tag connection = host::first_of(GetLogicalConnections(stock_device));
  if (!connection || !AskFromPin(connection) || !AskToPin(connection)) {
    return {{}, ErrorCode::kRouteElecNoConnection};
  }
  Tags pins{AskFromPin(connection)};
  std::ranges::copy(AskIntermediatePins(connection), std::back_inserter(pins));
  pins.push_back(AskToPin(connection));

  RouteEnds found;
  for (const Tag pin : pins) {
    RouteEnd end = end_at(graph, pin, level == RouteLevel::kPartial ? RouteLevel::kMixed : level);
    if (end.error == ErrorCode::kOk && end.vertices.empty())
      end.error = ErrorCode::kRouteElecNoPath;
    if (end.error == ErrorCode::kOk) {
      found.ends.push_back(std::move(end));
    } else if (level != RouteLevel::kPartial) {
      return {{}, end.error};
    }
  }
  if (found.ends.size() < 2) found.error = ErrorCode::kRouteElecEndNotInPart;
  return found;
}

Tags segments_of(const Tags& vertices) {
  Tags segments;
  std::ranges::copy_if(vertices, std::back_inserter(segments), IsSegment);
  return segments;
}

// The distinct ways of one leg, as segments. Ends that meet where no segment lies, as the pins of
// one connector do, have none.
std::vector<Tags> legs_between(host::RouteGraph& graph, const RouteEnd& from, const RouteEnd& to,
                               std::size_t most) {
  std::vector<Tags> legs;
  for (const Tags& way : host::shortest_paths(graph, from.vertices, to.vertices, most)) {
    Tags segments = segments_of(way);
    if (segments.empty() || std::ranges::find(legs, segments) != legs.end()) continue;
    legs.push_back(std::move(segments));
  }
  return legs;
}

// Every way through the legs in turn, at most `most`, the shorter legs' ways first.
std::vector<Tags> join_legs(const std::vector<std::vector<Tags>>& legs, std::size_t most) {
  std::vector<Tags> routes{Tags{}};
  for (const auto& choices : legs) {
    std::vector<Tags> longer;
    for (const Tags& start : routes) {
      for (const Tags& choice : choices) {
        if (longer.size() == most) break;
        Tags route = start;
        route.insert(route.end(), choice.begin(), choice.end());
        longer.push_back(std::move(route));
      }
    }
    routes = std::move(longer);
  }
  return routes;
}

double length_of(const Tags& segments) {
  double length = 0.0;
  for (const Tag segment : segments) length += EVC_initialize(segment).length();
  return length;
}

const char* level_text(RouteLevel level) {
  switch (level) {
    case RouteLevel::kPin:
      return kRoutedAtPins;
    case RouteLevel::kComponent:
      return kRoutedAtComponents;
    case RouteLevel::kMixed:
      return kRoutedMixed;
    case RouteLevel::kPartial:
      return kRoutedPartially;
  }
  return "";
}

Tag route_of(Tag stock_device) {
  const Tag display = ELEC_ask_display_tag(stock_device);
  return om::is_a<ElectricalRoute>(display) ? display : kNullTag;
}

}  // namespace

RouteLevel RouteLevelOfAutoRouteType(int route_type) {
  constexpr int kComponentType = 1, kMixedType = 2, kPartialType = 6;
  switch (route_type) {
    case kComponentType:
      return RouteLevel::kComponent;
    case kMixedType:
      return RouteLevel::kMixed;
    case kPartialType:
      return RouteLevel::kPartial;
    default:
      return RouteLevel::kPin;
  }
}

namespace {

// The graph holds what it has explored, so that the searches of one run share it: routing a
// connection changes neither segments nor ports.
CandidateRoutes candidate_routes(host::RouteGraph& graph, Tag stock_device, RouteLevel level,
                                 std::size_t most) {
  const RouteEnds ends = ends_of(graph, stock_device, level);
  if (ends.error != ErrorCode::kOk) return {{}, ends.error};
  std::vector<std::vector<Tags>> legs;
  for (std::size_t i = 1; i < ends.ends.size(); ++i) {
    legs.push_back(legs_between(graph, ends.ends[i - 1], ends.ends[i], most));
    if (legs.back().empty()) return {{}, ErrorCode::kRouteElecNoPath};
  }
  return {join_legs(legs, most), ErrorCode::kOk};
}

ShortestRoute shortest_route(host::RouteGraph& graph, Tag stock_device, RouteLevel level) {
  CandidateRoutes found = candidate_routes(graph, stock_device, level, 1);
  if (found.error != ErrorCode::kOk) return {{}, found.error};
  return {std::move(found.routes.front()), ErrorCode::kOk};
}

}  // namespace

namespace {

// What rides on the routing without shaping it: the electrical records, the routes that carry
// them, and the names and attributes of objects. Routing a connection or giving it a stock
// changes only these.
std::vector<std::uint32_t> classes_beside_the_routing() {
  namespace model = host::electrical;
  std::vector<const std::type_info*> classes{
      &typeid(model::HarnessDevice),      &typeid(model::SystemDevice),
      &typeid(model::ConnectorDevice),    &typeid(model::WireDevice),
      &typeid(model::CableDevice),        &typeid(model::ShieldDevice),
      &typeid(model::ItemDefinition),     &typeid(model::AssemblyDefinition),
      &typeid(model::DeviceRelationship), &typeid(model::Pin),
      &typeid(model::LogicalConnection),  &typeid(model::ElectricalRoute)};
  std::ranges::copy(host::name_and_attribute_classes(), std::back_inserter(classes));
  std::vector<std::uint32_t> numbers;
  for (const std::type_info* type : classes) numbers.push_back(host::class_number(*type));
  return numbers;
}

// The graph of the work part's routing, kept from one search to the next while no object of a
// part but those beside the routing has changed, come or gone, an undo's changes too: the
// connections that one command routes in turn, each given its stock and routed before the next is
// searched, share one graph and what its searches have explored.
class KeptGraph {
 public:
  host::RouteGraph& graph() {
    const Tag work_part = CONTEXT_ask_work_part();
    if (!graph_ || work_part != work_part_ || revision() != revision_) {
      graph_.reset();
      graph_ = std::make_unique<host::RouteGraph>();
      work_part_ = work_part;
      revision_ = revision();
    }
    return *graph_;
  }
  // A search may make what it reads, as an occurrence that is made when first asked for; the
  // graph is then made anew for the next.
  void searched() {
    if (revision() != revision_) forget();
  }
  // A search that failed may have left a vertex half explored.
  void forget() { graph_.reset(); }

 private:
  std::uint64_t revision() const { return host::changes_in_parts_but_to(beside_); }

  std::vector<std::uint32_t> beside_ = classes_beside_the_routing();
  std::unique_ptr<host::RouteGraph> graph_;
  Tag work_part_ = kNullTag;
  std::uint64_t revision_ = 0;
};

template <class Search>
auto search_kept_graph(Search search) {
  static KeptGraph& kept = *new KeptGraph;  // never destroyed, as the store is not
  try {
    auto found = search(kept.graph());
    kept.searched();
    return found;
  } catch (...) {
    kept.forget();
    throw;
  }
}

}  // namespace

CandidateRoutes FindCandidateRoutes(Tag stock_device, RouteLevel level, std::size_t most) {
  return search_kept_graph(
      [&](host::RouteGraph& graph) { return candidate_routes(graph, stock_device, level, most); });
}

std::vector<ShortestRoute> FindShortestRoutes(const Tags& stock_devices, RouteLevel level) {
  return search_kept_graph([&](host::RouteGraph& graph) {
    std::vector<ShortestRoute> routes;
    routes.reserve(stock_devices.size());
    for (const Tag device : stock_devices) routes.push_back(shortest_route(graph, device, level));
    return routes;
  });
}

void RouteAlongSegments(Tag stock_device, RouteLevel level, const Tags& segments,
                        const std::string& method) {
  if (!IsDeviceOfClass(stock_device, DeviceClass::kElectricalStock)) {
    ERROR_raise(ErrorCode::kWrongObjectClass);
  }
  Unroute(stock_device);
  ElectricalRoute route;
  route.device = stock_device;
  route.segments = segments;
  route.level = level;
  ELEC_set_display_tag(stock_device, om::create(om::read(stock_device).part(), route));

  SetStockLength(stock_device, length_of(segments));
  UpdateCutLength(stock_device);
  if (const Tag connection = host::first_of(GetLogicalConnections(stock_device))) {
    SetRouteMethod(connection, method);
    SetRouteLevel(connection, level_text(level));
  }
}

bool Unroute(Tag stock_device) {
  const Tag route = route_of(stock_device);
  if (!route) return false;
  ELEC_set_display_tag(stock_device, kNullTag);
  om::destroy(route);
  SetStockLength(stock_device, 0.0);
  UpdateCutLength(stock_device);
  if (const Tag connection = host::first_of(GetLogicalConnections(stock_device))) {
    SetRouteMethod(connection, kNotRouted);
    SetRouteLevel(connection, "");
  }
  return true;
}

bool IsRouted(Tag stock_device) { return route_of(stock_device) != kNullTag; }

bool IsSegmentRouted(Tag segment) { return !host::users_of<ElectricalRoute>(segment).empty(); }

Tags AskRouteSegments(Tag stock_device) {
  const Tag route = route_of(stock_device);
  return route ? om::read<ElectricalRoute>(route).segments : Tags{};
}

DeleteResult DeleteDevice(Tag device) {
  if (IsRouted(device)) return DeleteResult::kRouted;
  if (IsDeviceOfClass(device, DeviceClass::kConnector) && ELEC_ask_display_tag(device)) {
    return DeleteResult::kAssigned;
  }
  ELEC_delete_devices({device});
  return DeleteResult::kDeleted;
}

}  // namespace KXS::Routing::Electrical

Tags ELEC_filter_single_devices_to_route_or_assign(const Tags& devices, DevicePurpose purpose) {
  Tags kept;
  for (const Tag device : devices) {
    if (!om::is_alive(device)) continue;
    if (purpose == DevicePurpose::kAssign) {
      if (electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) kept.push_back(device);
      continue;
    }
    if (!electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock)) continue;
    const Tag connection = host::first_of(electrical::GetLogicalConnections(device));
    if (connection && electrical::AskFromPin(connection) && electrical::AskToPin(connection)) {
      kept.push_back(device);
    }
  }
  return kept;
}

Tags ELEC_ask_routable_devices(Tag part) {
  return ELEC_filter_single_devices_to_route_or_assign(om::objects_in<ElectricalStockDevice>(part),
                                                       DevicePurpose::kRoute);
}

namespace {

Tags objects_at(Tag pin, EndLevel level) {
  const Tag component = pin ? electrical::component_of(electrical::AskPinConnector(pin)) : kNullTag;
  if (!component) return {};
  if (level == EndLevel::kComponent) return {component};
  const auto terminal = electrical::terminal_named(component, electrical::AskPinName(pin));
  return terminal ? Tags{*terminal} : Tags{};
}

}  // namespace

ToFromInfo ELEC_get_to_from_info(Tag stock_device, EndLevel level) {
  const Tag connection = host::first_of(electrical::GetLogicalConnections(stock_device));
  if (!connection) return {};
  return {objects_at(electrical::AskFromPin(connection), level),
          objects_at(electrical::AskToPin(connection), level)};
}

void ELEC_sort_devices_for_route(Tags& devices) { devices = ELEC_sort_devices(devices); }
