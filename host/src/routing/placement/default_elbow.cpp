// Putting the application view's default elbow on a corner: it fits when its ports lie on both
// legs and point along them.
#include "routing/placement/default_elbow.h"

#include <algorithm>

#include "host/part/assembly.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/corners.h"
#include "host/routing/part_library.h"
#include "host/routing/placement.h"
#include "host/routing/tolerance.h"
#include "routing/model/control_point.h"
#include "routing/model/port.h"
#include "routing/model/segment.h"

namespace host {
namespace {

// Places the default elbow on a corner by trial. The component is added first, because the
// placement solutions are computed for it, and each solution is then tested until one has an elbow
// port on both legs. Only then does the component get its attributes, its position and its place
// in the stock. If no solution fits, it is removed again, so a failed call leaves no component
// behind.
bool is_free_line(Tag tag) {
  const Segment& segment = om::read<Segment>(tag);
  return segment.shape.line() && !segment.interior_to;
}

// True when a port of `elbow`, placed so, lies on the leg and points along it, away from `rcp`.
bool has_port_on(Tag elbow, const Transform& placement, Tag leg, Tag rcp) {
  const Segment& segment = om::read<Segment>(leg);
  const double tolerance = ROUTE_ask_length_tolerance(leg);
  return std::ranges::any_of(qualified_ports(elbow), [&](Tag tag) {
    const Port& port = om::read<Port>(tag);
    const Vec3 position = placement.point(port.position);
    // Both tests are needed: the position shows that the leg is long enough to reach the port, and
    // the direction that the elbow turns by the corner's angle.
    return coincide(segment.shape.closest_to(position).point, position, tolerance) &&
           coincide(placement.vector(port.align), segment.direction_from(rcp), tolerance);
  });
}

}  // namespace

Tag place_default_elbow(Tag rcp) {
  const Tags legs = om::referrers<Segment>(rcp);
  const CharxMap entry = ROUTE_AskDefaultElbowPartDescriptor(ROUTE_ask_current_app_view());
  const bool is_turn = legs.size() == 2 && std::ranges::all_of(legs, is_free_line);
  // These checks come before the part is loaded, so an unsuitable corner costs no load. A corner
  // object that already exists at the point also rules it out.
  if (entry.empty() || !is_turn || ES_ROUTE_ask_rcp_corner(rcp)) return kNullTag;

  const Tag elbow = ROUTE_LoadPartByCharx(entry);
  const Tag component = ASSY_add_component(om::read(rcp).part(), elbow);
  for (const ROUTE_place_solution_s& solution :
       KXS::Routing::PlacementHelper::ComputePlacementSolutions(rcp, component, position_of(rcp))) {
    const auto fits = [&](Tag leg) { return has_port_on(elbow, solution.transform, leg, rcp); };
    // Every leg needs a port of its own; a solution that lines up with just one leg is passed
    // over.
    if (!std::ranges::all_of(legs, fits)) continue;
    using KXS::Routing::AttributesManager::SourceCategory;
    KXS::Routing::AttributesManager::SetAttribute(component, entry, SourceCategory::kPartLibrary);
    ROUTE_reposition_part_occ(component, solution.transform);
    ROUTE_set_part_in_stock(component);
    return component;
  }
  ASSY_remove_component(component);
  return kNullTag;
}

}  // namespace host
