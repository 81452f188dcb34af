// Cut elbows: the test of a corner, and the cut parts, which are made from the elbow's ports.
#include "host/routing/cut_elbows.h"

#include <array>
#include <cmath>

#include "host/geometry/curves.h"
#include "host/part/attributes.h"
#include "host/part/files.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/corners.h"
#include "host/routing/part_library.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/part_manager.h"
#include "routing/model/port.h"
#include "routing/model/segment.h"

namespace {

using host::Port;

// Tests whether a corner can take an elbow cut down to a smaller turn, and finds or makes the part
// for that cut. The corner test compares the two leg directions and answers the turn in degrees,
// which the caller passes on as the cut angle. The part is looked up under a name built from the
// elbow's name and the rounded angle, and is made only when no such part exists. Making it
// recovers the elbow's circular bend from its two ports and swings the second port back along it.
constexpr double kStraight = 180.0;   // degrees between the legs of a path that does not turn
constexpr double kAngleSlack = 1e-6;  // degrees
constexpr double kNameStep = 0.01;    // degrees: corners that differ by less share a cut part
constexpr char kCutAngleTitle[] = "CUT_ELBOW_ANG";
constexpr char kCutDataTitle[] = "CUT_ELBOW_DATA";

using Legs = std::array<Vec3, 2>;  // from the corner along the path

// Answers unit directions away from the corner. A bend corner takes them from its two neighbouring
// points, any other from its segments. A missing neighbour, or a segment count other than two,
// gives nothing, since a turn needs exactly two legs.
std::optional<Legs> legs_at(Tag rcp) {
  const Tag prototype = OCC_ask_prototype_of_occ(rcp);
  const Vec3& apex = host::position_of(prototype);
  if (ROUTE_is_rcp_bend_corner(prototype)) {
    const auto& bend = om::read<host::Corner>(ES_ROUTE_ask_rcp_corner(prototype));
    if (!bend.neighbours[0] || !bend.neighbours[1]) return std::nullopt;
    return Legs{unit(host::position_of(bend.neighbours[0]) - apex),
                unit(host::position_of(bend.neighbours[1]) - apex)};
  }
  const Tags segments = ES_ROUTE_ask_rcp_segments(prototype);
  if (segments.size() != 2) return std::nullopt;
  return Legs{om::read<host::Segment>(segments[0]).direction_from(prototype),
              om::read<host::Segment>(segments[1]).direction_from(prototype)};
}

// The arc along which an elbow turns from its first port to its second.
struct Bend {
  Vec3 centre;
  Vec3 axis;           // about which the turn is right-handed
  double angle = 0.0;  // radians
};

// From two ports whose axes meet as far from both as the ends of a circular bend.
std::optional<Bend> bend_between(const Port& first, const Port& second, double tolerance) {
  // Both ends of a circular bend lie equally far from the point where their axes cross. Axes that
  // miss each other by more than the tolerance, or unequal distances, mean that the ports do not
  // bound such a bend.
  const std::optional<Vec3> crossing =
      intersect_lines({first.position, first.align}, {second.position, second.align}, tolerance);
  if (!crossing) return std::nullopt;
  const double reach = distance(first.position, *crossing);
  const Vec3 travel = -first.align;  // into the bend
  const double angle = angle_between(travel, second.align);
  // Near 0 or a half turn the two directions are parallel, so their cross product gives no usable
  // axis.
  if (angle < kZeroAngle || angle > kPi - kZeroAngle ||
      std::abs(reach - distance(second.position, *crossing)) > tolerance) {
    return std::nullopt;
  }
  // The tangent length of an arc is radius * tan(angle / 2), solved here for the radius. A reach
  // of 10 gives radius 10 for a 90 degree bend and about 17.3 for 60 degrees.
  const double radius = reach / std::tan(angle / 2.0);
  // The centre lies square to the first port's axis, on the side of the second port. Dropping the
  // part of the offset along the axis leaves that direction.
  const Vec3 inwards = unit(project_on_plane(second.position - first.position, first.align));
  return Bend{first.position + radius * inwards, unit(cross(travel, second.align)), angle};
}

// A port like `port`, which follows nothing.
Port plain_copy(const Port& port, const Transform& motion) {
  Port copy;
  copy.kind = port.kind;
  copy.flow = port.flow;
  copy.position = motion.point(port.position);
  copy.align = motion.vector(port.align);
  copy.rotation = motion.vector(port.rotation);
  // Only the values are copied, so the new port has the same numbers without whatever else these
  // fields hold in the source.
  for (auto [value, from] : {std::pair{&copy.clock_increment, &port.clock_increment},
                             {&copy.engagement, &port.engagement},
                             {&copy.extension, &port.extension},
                             {&copy.back_extension, &port.back_extension},
                             {&copy.cut_back, &port.cut_back}}) {
    value->value = from->value;
  }
  copy.allows_multiple_connections = port.allows_multiple_connections;
  return copy;
}

Tag copy_port(Tag part, Tag port, const Transform& motion) {
  const Tag copy = host::create_port(part, plain_copy(om::read<Port>(port), motion));
  KXS::Attr::UserName::Set(copy, KXS::OM::UserObjectName(port));
  return copy;
}

Tags fitting_ports(Tag part) {
  Tags ports = host::qualified_ports(part);
  std::erase_if(ports,
                [](Tag port) { return om::read<Port>(port).kind != host::PortKind::kFitting; });
  return ports;
}

std::optional<Tag> make_cut_part(const std::string& name, Tag elbow, double cut_angle) {
  const Tags ports = fitting_ports(elbow);
  if (ports.size() != 2) return std::nullopt;
  // The bend is worked out before PART_new, so an elbow that does not qualify leaves no empty part
  // behind.
  const std::optional<Bend> bend = bend_between(om::read<Port>(ports[0]), om::read<Port>(ports[1]),
                                                ROUTE_ask_length_tolerance(elbow));
  if (!bend) return std::nullopt;

  const Tag part = PART_new(name, PART_ask_units(elbow));
  host::set_route_part_type(
      part, KXS::Routing::PartManager::GetPartType(KXS::Routing::GetPartManager(elbow)));
  const Tag kept = copy_port(part, ports[0], {});
  // The turn is the cut angle less the full one. For a 90 degree elbow cut to 30, the second port
  // turns by -60 degrees about the bend axis and ends 30 degrees along the arc from the first.
  const Tag moved =
      copy_port(part, ports[1],
                Transform::rotation(bend->centre, bend->axis, to_radians(cut_angle) - bend->angle));
  CURVE_create(part, arc_about(bend->centre, host::position_of(kept), host::position_of(moved)));
  return part;
}

}  // namespace

std::optional<double> ROUTE_validate_cut_elbow_crn(Tag rcp, double elbow_angle) {
  const std::optional<Legs> legs = legs_at(rcp);
  if (!legs) return std::nullopt;
  const double angle = to_degrees(angle_between((*legs)[0], (*legs)[1]));
  // The legs must be more open than the full elbow and not straight. With a 90 degree elbow, legs
  // at 135 degrees pass and give a cut of 45; legs at 90 give nothing, as no cut is needed, and so
  // do legs at 180.
  if (angle <= kStraight - elbow_angle + kAngleSlack || angle >= kStraight - kAngleSlack) {
    return std::nullopt;
  }
  return kStraight - angle;
}

std::optional<CutElbow> ROUTE_find_or_load_cut_elbow(double cut_angle, const CharxMap& elbow) {
  Tag elbow_part = kNullTag;
  try {
    elbow_part = ROUTE_LoadPartByCharx(elbow);
  } catch (const KXS::Error::Exception& error) {
    // An elbow that fails to load just means no cut elbow, but errors marked for rethrowing and
    // injected faults must still reach the caller.
    if (error.ShouldRethrow() || error.askCode() == ErrorCode::kInjectedFault) throw;
    return std::nullopt;
  }
  const std::string source = PART_ask_name_of_occ_part(elbow_part);
  const std::string name =
      formatted("%s_cut_%g", source, std::round(cut_angle / kNameStep) * kNameStep);
  if (const Tag found = PART_ask_tag_of_filename(name)) return CutElbow{found, source};
  const std::optional<Tag> made = make_cut_part(name, elbow_part, cut_angle);
  if (!made) return std::nullopt;
  return CutElbow{*made, source};
}

void ROUTE_set_cut_elbow_charx(Tag part_occ, const std::string& data, double cut_angle) {
  using namespace KXS::Routing::AttributesManager;
  SetAttribute(part_occ, kCutAngleTitle, cut_angle);
  SetAttribute(part_occ, kCutDataTitle, data);
}
