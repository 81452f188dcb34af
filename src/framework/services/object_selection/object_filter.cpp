// What the cursor may pick in the routing object selection dialog.
#include "framework/services/object_selection/object_filter.h"

#include "framework/services/picking.h"
#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/ports.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace {

namespace filters = KXS::SEL::FilterManager;
using enum RouteKinds;

// Narrows picking in two stages. set_up_selection_for fixes the gestures and the type mask
// beforehand, and accepts then judges each candidate the mask lets through, by scope, by being a
// route object, by flexing and, for ports, by kind. When extracted ports are wanted, accepts also
// draws the mates of what is under the cursor and remembers them in extracted_ports_, until
// hide_revealed_ports draws them again and empties the set.
constexpr RouteKinds kAllKinds =
    kControlPoints | kSegments | kStock | kComponents | kPorts | kAnchors;

// Each named filter, and the kinds of object that are picked through it.
constexpr std::pair<std::string_view, RouteKinds> kNamedFilters[] = {
    {filters::kControlPoints, kControlPoints},
    {filters::kSegments, kSegments},
    {filters::kStockBodies, kSegments | kStock},
    {filters::kBodies, kStock},
    {filters::kComponents, kComponents},
    {filters::kPorts, kPorts},
    {filters::kAnchors, kAnchors},
};

RouteKinds kinds_picked_by(RouteMethod method, RouteKinds wanted) {
  switch (method) {
    case RouteMethod::kStandard:
      return wanted;
    case RouteMethod::kBranch:
      // Branch, Path and Routing ignore the wanted kinds; only Standard follows them.
      return kSegments;
    case RouteMethod::kPath:
    case RouteMethod::kRouting:
      return kAllKinds;
  }
  // Reached when the method was cast from an integer that names no enumerator.
  ERROR_internal(formatted("Unknown selection method : %d", method));
}

void regenerate(const TagSet& ports) {
  DSS_REGEN_regen_objects_in_set(Tags{ports.begin(), ports.end()});
}

}  // namespace

void set_up_selection_for(RouteMethod method, RouteKinds kinds, GraphicsSelection& selection) {
  constexpr Gestures kMany = Gestures::kSelectMany | Gestures::kRectangle;
  // Both groups are cleared before one is added, so a gesture left from an earlier method cannot
  // linger. Gestures outside the two groups are kept.
  selection.gestures = without(selection.gestures, kMany | Gestures::kSingle) |
                       (method == RouteMethod::kStandard ? kMany : Gestures::kSingle) |
                       Gestures::kNarrowTypes;
  // The loop below only enables, so the mask has to start with every type off.
  SEL_disable_all_types(selection.mask);
  const RouteKinds picked = kinds_picked_by(method, kinds);
  for (const auto& [name, served] : kNamedFilters) {
    // One kind in common is enough: segments alone enable both the segment filter and the stock
    // body filter.
    if (has_any(picked, served)) filters::EnableInFilter(selection.mask, name);
  }
}

bool RoutingObjectFilter::accepts(SelectionCandidate& candidate) {
  Tag stock = kNullTag;
  // A failure is not returned at once, because the mates may still have to be revealed and a port
  // of an own component may still pass.
  const bool passes = passes_routing_filter(candidate, stock);
  const bool wants_extracted_ports = operation_ == SelectionOperation::kExtractedPorts;
  if (wants_extracted_ports) {
    // Refused ahead of the reveal, so that passing over a stock draws no ports.
    if (candidate.type == EntityType::kSolid || candidate.type == EntityType::kStock) return false;
    // Runs even for a candidate that is turned down below: its mates are what the user is looking
    // for.
    reveal_extracted_mates(candidate.object);
  }
  if (!passes && !is_port_of_own_component(candidate)) return false;

  const Tag in_work = ROUTE_ask_object_in_work(candidate.object);
  // The stock of the body picked is already known, and is asked again of no other object.
  const Tag known_stock = in_work == candidate.object ? stock : kNullTag;
  if (!ROUTE_is_route_object(in_work, known_stock)) return false;
  // Flexed objects are kept out of every operation but the one that asks for them.
  if (operation_ != SelectionOperation::kFlexedObjects &&
      ROUTE_is_object_flexed(in_work, known_stock)) {
    return false;
  }
  if (candidate.type != EntityType::kPort) return true;
  return !KXS::Routing::IsStockPort(in_work) &&
         (!wants_extracted_ports || ROUTE_ask_port_is_extracted(in_work));
}

// A stock's body stays the body, and is in reach whenever the stock is the work part's.
bool RoutingObjectFilter::passes_routing_filter(SelectionCandidate& candidate, Tag& stock) const {
  // Kept because the filter may put another object in the candidate.
  const Tag picked = candidate.object;
  const bool passes = UI_ROUTE_select_filter(candidate, scope_);
  // The candidate's type still tells what was picked, while the object's type is read afresh. A
  // solid whose object is now a stock was therefore a stock's body.
  if (candidate.type != EntityType::kSolid ||
      RM_ask_entity_type(candidate.object) != EntityType::kStock) {
    return passes;
  }
  // Puts the body back into the candidate and hands the stock to the caller in one step.
  stock = std::exchange(candidate.object, picked);
  return passes || PART_ask_part_of_object(stock) == CONTEXT_ask_work_part();
}

bool RoutingObjectFilter::is_port_of_own_component(const SelectionCandidate& candidate) const {
  if (candidate.type != EntityType::kPort || scope_ != Scope::kWorkPart ||
      !OCC_is_occurrence(candidate.object)) {
    return false;
  }
  const Tag parent = OCC_ask_parent_part_occ(OCC_ask_part_occurrence(candidate.object));
  // A component directly under the root has the root as its parent. That is turned into null, to
  // match a work occurrence that is null.
  return (OCC_is_root_part_occ(parent) ? kNullTag : parent) == CONTEXT_ask_work_occ();
}

void RoutingObjectFilter::reveal_extracted_mates(Tag object) {
  bool has_grown = false;
  for (const Tag port : ROUTE_ask_object_ports(object)) {
    const Tag mate = ROUTE_ask_port_connected_port(port);
    // insert tells whether the mate is new, so resting the cursor on one object does not redraw on
    // every call.
    if (mate && ROUTE_ask_port_is_extracted(mate))
      has_grown |= extracted_ports_.insert(mate).second;
  }
  if (!has_grown) return;
  // Has to outlive the regeneration below, which draws the ports while it is in force.
  const PortsForcedVisible forced;
  regenerate(extracted_ports_);
}

// The set is emptied as it is redrawn, so the next reveal starts afresh.
void RoutingObjectFilter::hide_revealed_ports() { regenerate(std::exchange(extracted_ports_, {})); }
