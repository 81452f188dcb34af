// Port mates, and the angle between two ports.
#include "host/routing/mates.h"

#include <algorithm>

#include "host/geometry/math.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/connections.h"
#include "host/routing/ports.h"
#include "host/system/errors.h"
#include "routing/placement/mate.h"
#include "system/observation.h"
#include "system/settings.h"

using host::PortMate;

namespace {

// A turn this small is rounding, and must not read as nearly a full turn.
constexpr double kNoTurn = 1e-7;

/// As the work part knows it; null for a component that lies elsewhere.
Tag part_occ_of(Tag component) {
  return OCC_is_instance(component) ? OCC_ask_part_occ_of_instance(component)
                                    : ASSY_get_occ_in_work_part(component);
}

/// The mates in which `part_occ` is on the given side.
Tags mates_of(Tag part_occ, Tag PortMate::*side) {
  // The side is a pointer to member, so one function serves both directions: child_port finds the
  // mates that hang this component on another, parent_port those that hang others on it.
  Tags mates;
  if (part_occ == kNullTag) return mates;
  for (const Tag port : ROUTE_find_port_occs(part_occ)) {
    for (const Tag mate : om::referrers<PortMate>(port)) {
      // A mate refers to both of its ports, so the referrers include mates where the port is on
      // the other side. This test drops them.
      if (om::read<PortMate>(mate).*side == port) mates.push_back(mate);
    }
  }
  return mates;
}

// The order of the two ports does not matter, so a mate is found from either end.
Tag mate_between(Tag port, Tag other) {
  for (const Tag tag : om::referrers<PortMate>(port)) {
    const PortMate& mate = om::read<PortMate>(tag);
    if (mate.child_port == other || mate.parent_port == other) return tag;
  }
  return kNullTag;
}

// A port without a component lies directly in a part, and the part's label stands in for the
// component's name.
std::string owner_name(Tag port) {
  const Tag component = OCC_ask_part_occurrence(port);
  return component != kNullTag ? KXS::OM::UserObjectName(component)
                               : om::label(om::read(port).part());
}

void require_component_port(Tag port) {
  if (!OCC_is_occurrence(port)) {
    ERROR_raise(ErrorCode::kRouteInvalidObject, "Only a component can be mated to something");
  }
}

}  // namespace

std::string PortMate::describe() const {
  return om::label(child_port) + " locked to " + om::label(parent_port) +
         (angle ? " at " + text_of(*angle) : "") + (suppressed ? " suppressed" : "");
}

std::optional<PortMatingInfo> ROUTE_ask_port_mating_info(Tag port) {
  if (!KXS::Routing::IsPortUsedByValidConnection(port)) return std::nullopt;
  Tag first = ASSY_get_occ_in_work_part(port);
  Tag second = ROUTE_ask_port_connected_port(first);
  // The first port in the answer must be on a component. If the given one is not, the pair is
  // turned round; if neither is, there is no mating to report.
  if (!OCC_is_occurrence(first)) std::swap(first, second);
  if (!OCC_is_occurrence(first)) return std::nullopt;

  const Tag mate = mate_between(first, second);
  // The last value is true when the stored mate runs the other way, with the second port as its
  // child. It stays false when the ports are connected but not mated.
  return PortMatingInfo{ASSY_get_occ_in_work_occ(first),
                        ASSY_get_occ_in_work_occ(OCC_ask_part_occurrence(first)),
                        ASSY_get_occ_in_work_occ(second),
                        ASSY_get_occ_in_work_occ(OCC_ask_part_occurrence(second)),
                        mate,
                        mate != kNullTag && om::read<PortMate>(mate).child_port == second};
}

bool ROUTE_port_mate_is_valid_mating_port(Tag port) {
  return KXS::Routing::IsPort(port) && !KXS::Routing::IsTerminalPort(port);
}

// Answers 0 also when a port has no rotation vector. Use ROUTE_port_mate_determine_clock_angle to
// tell that from aligned ports.
double ROUTE_ask_rot_angle_between_ports(Tag port, Tag other) {
  return ROUTE_port_mate_determine_clock_angle(port, other).value_or(0.0);
}

std::optional<double> ROUTE_port_mate_determine_clock_angle(Tag port, Tag other) {
  using namespace KXS::Routing;
  if (!GetRotateVectorFlag(port) || !GetRotateVectorFlag(other)) return std::nullopt;
  // The angle runs from the other port's rotation vector to this one's, about this port's align
  // vector, so swapping the arguments can change the result.
  const double angle =
      to_degrees(signed_angle(GetRotateVectorInContext(other), GetRotateVectorInContext(port),
                              GetAlignVectorInContext(port)));
  // The result is kept from 0 up to a full turn: -90 becomes 270. Without this test, a rounding
  // error of -1e-9 would come out as almost 360 and not as 0.
  if (std::abs(angle) < kNoTurn) return 0.0;
  return angle < 0.0 ? angle + kFullTurnDegrees : angle;
}

Tag ROUTE_port_mate_create_mc(Tag child_port, Tag parent_port, double angle, bool lock_rotation) {
  host::fault_point("ROUTE_port_mate_create_mc");
  PortMate mate;
  mate.child_port = ASSY_get_occ_in_work_part(child_port);
  mate.parent_port = ASSY_get_occ_in_work_part(parent_port);
  // Without the lock the angle argument is dropped, and the empty optional marks the rotation as
  // free.
  if (lock_rotation) mate.angle = angle;
  // Checked before anything in the part changes, so a refused child leaves no connection behind
  // and keeps its old mates.
  require_component_port(mate.child_port);

  KXS::Routing::CreatePortConnection(CONTEXT_ask_work_part(), mate.child_port, mate.parent_port);
  // An earlier mate of these two ports goes, in whichever direction it ran.
  om::destroy(mate_between(mate.child_port, mate.parent_port));
  // The child component's existing mate to a parent goes as well, because a component hangs on one
  // parent at a time. The walk in OCC_check_circularity follows just that one mate.
  om::destroy(ROUTE_ask_component_mating_condition(OCC_ask_part_occurrence(mate.child_port)));
  return om::create(CONTEXT_ask_work_part(), mate);
}

void ROUTE_port_mate_delete_mc(Tag mate) { om::destroy(om::read<PortMate>(mate).tag()); }

void ROUTE_port_mate_swap_to_from(Tag mate) {
  // After the swap the parent port is the child, so it must meet the same rule as on creation.
  // Checking before the edit leaves a refused mate unchanged.
  require_component_port(om::read<PortMate>(mate).parent_port);
  const auto edited = om::edit<PortMate>(mate);
  std::swap(edited->child_port, edited->parent_port);
}

std::optional<double> ROUTE_port_mate_get_current_angle(Tag mate) {
  return om::read<PortMate>(mate).angle;
}

void ROUTE_port_mate_enable_clocking(Tag mate, double angle) {
  om::edit<PortMate>(mate)->angle = angle;
}

void ROUTE_port_mate_disable_clocking(Tag mate) { om::edit<PortMate>(mate)->angle.reset(); }
void ASSY_suppress_mc(Tag mate) { om::edit<PortMate>(mate)->suppressed = true; }
void ASSY_unsuppress_mc(Tag mate) { om::edit<PortMate>(mate)->suppressed = false; }

std::string OCC_ask_name_of_mc(Tag mate, MateName name) {
  if (name == MateName::kUser) return KXS::OM::UserObjectName(mate);
  const PortMate& stored = om::read<PortMate>(mate);
  return "Mate " + owner_name(stored.child_port) + " to " + owner_name(stored.parent_port);
}

// Looks only at mates in which the component is the child; those that hang others on it do not
// count.
Tag ROUTE_ask_component_mating_condition(Tag component) {
  const Tags mates = mates_of(part_occ_of(component), &PortMate::child_port);
  return mates.empty() ? kNullTag : mates.front();
}

// The list starts with the instance itself, followed by the components mated directly to it. Their
// own children are not followed.
Tags OCC_ask_mc_instances_backward(Tag instance) {
  Tags instances{instance};
  for (const Tag mate : mates_of(part_occ_of(instance), &PortMate::parent_port)) {
    const Tag child = OCC_ask_part_occurrence(om::read<PortMate>(mate).child_port);
    instances.push_back(OCC_ask_instance_of_part_occ(child));
  }
  return instances;
}

// Climbs from the proposed parent through each component's own parent mate and answers whether it
// meets the child. With C mated to B and B to A, hanging A on C climbs C, B, A and answers true. A
// component given as its own parent is caught at the first step.
bool OCC_check_circularity(Tag child, Tag parent) {
  TagSet seen;
  child = part_occ_of(child);
  // The set of visited components ends the climb if the stored mates already form a loop that does
  // not include the child.
  for (Tag above = part_occ_of(parent); above != kNullTag && seen.insert(above).second;) {
    if (above == child) return true;
    const auto* mate = om::find<PortMate>(ROUTE_ask_component_mating_condition(above));
    above = mate ? OCC_ask_part_occurrence(mate->parent_port) : kNullTag;
  }
  return false;
}
