// Explicit paths of multi-ports, terminal paths, cut back lengths and terminal segments.
#include "host/routing/electrical/terminals.h"

#include <algorithm>
#include <set>

#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/control_points.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "routing/model/control_point.h"
#include "routing/model/segment.h"

namespace electrical = KXS::Routing::Electrical;
using KXS::Routing::PathDef;

namespace {

// Terminal segments join the terminal ports of a multi-port to a point on the explicit path that
// leaves it. The path is walked from the multi-port's control point until it ends or branches, the
// cut back length is checked against it, and the point at that distance becomes the shared far end
// of the new segments. Walks skip terminal segments, and lookups search for them by the same test.
// ROUTE_auto_create_terminals runs the whole chain over components and filters the ports by the
// connections on their pins.
constexpr std::string_view kExtensionLength = "EXTENSION_LENGTH";

// Gives the one segment that continues the path, or null both at a dead end and at a branch, so
// the caller stops in either case. Skipping taken segments keeps the walk from turning back and
// ends it on a closed loop.
Tag next_segment(Tag rcp, const std::set<Tag>& taken) {
  Tag next = kNullTag;
  for (const Tag segment : ES_ROUTE_ask_rcp_segments(rcp)) {
    if (taken.contains(segment) || KXS::Routing::IsTerminalSegment(segment)) continue;
    if (next) return kNullTag;  // a branch
    next = segment;
  }
  return next;
}

Tag multi_port_rcp(Tag multi_port) { return ROUTE_ask_rcp_at_term_port(multi_port); }

// The place at `distance` along the path from its first control point.
Vec3 point_along(const PathDef& path, double distance) {
  // The path needs at least one control point, since the first is read without a check. With
  // points at 0, 4 and 10 on a line and a distance of 6, the first leg uses up 4 and the remaining
  // 2 lead to the place at 6.
  Vec3 point = host::position_of(path.rcps.front());
  for (std::size_t at = 1; at < path.rcps.size(); ++at) {
    const Vec3 next = host::position_of(path.rcps[at]);
    const double length = ::distance(point, next);
    // Coincident control points make a leg of length 0, where the division must not happen.
    if (distance <= length) return point + (next - point) * (length > 0 ? distance / length : 0.0);
    distance -= length;
    point = next;
  }
  // A distance beyond the end gives the last control point.
  return point;
}

// The pins of that name, of the connectors assigned to the terminal port's component.
Tags pins_of_terminal(Tag terminal_port) {
  const Tag component = OCC_ask_part_occurrence(terminal_port);
  const std::string name = ROUTE_ask_terminal_name(terminal_port);
  Tags pins;
  for (const Tag connector : ELEC_get_component_connector_devices(component)) {
    if (const Tag pin = electrical::FindPin(connector, name)) pins.push_back(pin);
  }
  return pins;
}

}  // namespace

Tag ROUTE_ask_port_multiport(Tag port) {
  if (KXS::Routing::IsMultiPort(port)) return port;
  return KXS::Routing::GetMultiPortFromTerminalPort(port);
}

Tags ROUTE_ask_port_terminal_ports(Tag port) {
  if (KXS::Routing::IsMultiPort(port)) {
    // As occurrences in the component of the multi-port's occurrence.
    const Tag component = OCC_is_occurrence(port) ? OCC_ask_part_occurrence(port) : kNullTag;
    Tags terminals = ROUTE_ask_multiport_terminals(port);
    if (component) {
      for (Tag& terminal : terminals) {
        terminal = OCC_establish_occurrence(component, OCC_ask_prototype_of_occ(terminal));
      }
    }
    return terminals;
  }
  if (KXS::Routing::IsTerminalPort(port)) return {port};
  return {};
}

PathDef ROUTE_find_explicit_path(Tag multi_port) {
  PathDef path;
  Tag rcp = multi_port_rcp(multi_port);
  if (!rcp) return path;
  path.rcps.push_back(rcp);
  std::set<Tag> taken;
  while (const Tag segment = next_segment(rcp, taken)) {
    path.segments.push_back(segment);
    taken.insert(segment);
    rcp = ES_ROUTE_ask_segment_end_objs(segment).opposite(rcp);
    path.rcps.push_back(rcp);
  }
  // A start point with no way on is no path, so callers can test the segments alone. Otherwise
  // there is one more control point than there are segments.
  if (path.segments.empty()) path.rcps.clear();
  return path;
}

std::vector<PathDef> ROUTE_find_terminal_paths(Tag terminal_port, const PathDef& path) {
  if (path.segments.empty() || !KXS::Routing::IsTerminalPort(terminal_port)) return {};
  return {path};
}

double ROUTE_path_length(const PathDef& path) {
  double length = 0.0;
  for (std::size_t at = 1; at < path.rcps.size(); ++at) {
    length += distance(host::position_of(path.rcps[at - 1]), host::position_of(path.rcps[at]));
  }
  return length;
}

// A port without the characteristic counts as 0, which the validation then refuses as not
// positive.
double ROUTE_ask_port_cut_back_length(Tag port) {
  const auto value = ROUTE_FindCharxByTitle(port, charx_title::kCutBackLength);
  return value ? value->GetReal() : 0.0;
}

ErrorCode ROUTE_validate_cut_back_length(const PathDef& path, double& length) {
  if (length <= ROUTE_ask_length_tolerance()) return ErrorCode::kRouteCutBackNotPositive;
  const double most = ROUTE_path_length(path);
  // A length beyond the path is cut down in the caller's variable as well as reported, so the
  // caller may go on with it: 15 on a path of 10 comes back as 10. An excess within the tolerance
  // passes unchanged.
  if (length > most + ROUTE_ask_length_tolerance()) {
    length = most;
    return ErrorCode::kRouteCutBackTooLong;
  }
  return ErrorCode::kOk;
}

ErrorCode ROUTE_create_extension_data(Tag multi_port, const std::string& length) {
  const auto value = parse_real(length);
  // A value just below zero, within the tolerance, is accepted and stored as given.
  if (!value || *value < -ROUTE_ask_length_tolerance()) return ErrorCode::kRouteExtensionData;
  KXS::Attr::SetUserAttribute(multi_port, {std::string{kExtensionLength}, *value});
  return ErrorCode::kOk;
}

bool ELEC_is_terminal_port_used_by_a_connection(Tag terminal_port) {
  return std::ranges::any_of(pins_of_terminal(terminal_port),
                             [](Tag pin) { return !electrical::GetPinConnections(pin).empty(); });
}

bool ELEC_is_terminal_port_routed(Tag terminal_port) {
  for (const Tag pin : pins_of_terminal(terminal_port)) {
    for (const Tag connection : electrical::GetPinConnections(pin)) {
      if (electrical::IsRouted(electrical::AskConnectionStockDevice(connection))) return true;
    }
  }
  return false;
}

Tag ROUTE_ask_terminal_segment(Tag terminal_port) {
  const Tag rcp = ROUTE_ask_rcp_at_term_port(terminal_port);
  if (!rcp) return kNullTag;
  for (const Tag segment : ES_ROUTE_ask_rcp_segments(rcp)) {
    if (KXS::Routing::IsTerminalSegment(segment)) return segment;
  }
  return kNullTag;
}

ErrorCode ROUTE_create_terminal_segments(Tag part, Tag multi_port, double cut_back_length,
                                         const Tags& terminal_ports) {
  const PathDef path = ROUTE_find_explicit_path(multi_port);
  if (path.segments.empty()) return ErrorCode::kRouteNoExplicitPath;
  const Vec3 end = point_along(path, cut_back_length);
  for (const Tag port : terminal_ports) {
    // Ports that already have a terminal segment keep it, so a repeated call adds no second one.
    if (ROUTE_ask_terminal_segment(port)) continue;
    const Vec3 start = KXS::Routing::GetPositionInContext(port);
    // A port that lies on the end point would give a segment of practically no length.
    if (distance(start, end) <= ROUTE_ask_length_tolerance(part)) continue;
    const Tag segment = host::create_line_segment(part, host::find_or_create_rcp(part, start),
                                                  host::find_or_create_rcp(part, end));
    // Without this flag a later walk along the path could take the segment for a branch and stop
    // there.
    om::edit<host::Segment>(segment)->flags.set(host::Flag::kTerminal);
  }
  return ErrorCode::kOk;
}

void ROUTE_remove_terminal_segments(const Tags& terminal_ports) {
  for (const Tag port : terminal_ports) {
    if (const Tag segment = ROUTE_ask_terminal_segment(port)) om::destroy(segment);
  }
}

Tags ROUTE_auto_create_terminals(TerminalCreation creation, const Tags& components) {
  const auto wanted = [creation](Tag terminal) {
    switch (creation) {
      case TerminalCreation::kListed:
        return ELEC_is_terminal_port_used_by_a_connection(terminal);
      case TerminalCreation::kRouted:
        return ELEC_is_terminal_port_routed(terminal);
      case TerminalCreation::kAll:
        break;
    }
    return true;
  };
  Tags made;
  for (const Tag component : components) {
    for (const Tag port : ROUTE_find_port_occs(component)) {
      if (!KXS::Routing::IsMultiPort(port)) continue;
      const PathDef path = ROUTE_find_explicit_path(port);
      double cut_back_length = ROUTE_ask_port_cut_back_length(port);
      // Only a length that is not positive rules the port out; one that is too long has been
      // shortened to the path by now and is used.
      if (path.segments.empty() || ROUTE_validate_cut_back_length(path, cut_back_length) ==
                                       ErrorCode::kRouteCutBackNotPositive) {
        continue;
      }
      Tags terminals = ROUTE_ask_port_terminal_ports(port);
      // Ports that have a segment already are dropped before creation, so that the loop below
      // reports new segments only.
      std::erase_if(terminals, [&](Tag terminal) {
        return !wanted(terminal) || ROUTE_ask_terminal_segment(terminal);
      });
      // The result can be ignored because its one error is a missing path, which is ruled out
      // above.
      static_cast<void>(ROUTE_create_terminal_segments(CONTEXT_ask_work_part(), port,
                                                       cut_back_length, terminals));
      for (const Tag terminal : terminals) {
        if (const Tag segment = ROUTE_ask_terminal_segment(terminal)) made.push_back(segment);
      }
    }
  }
  return made;
}
