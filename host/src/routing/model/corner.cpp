// Corners: the geometry of bends, their making, and the queries about corners.
#include "routing/model/corner.h"

#include <algorithm>

#include "geometry/errors.h"
#include "host/routing/preferences.h"
#include "host/routing/tolerance.h"
#include "host/system/text.h"
#include "routing/model/control_point.h"
#include "routing/model/path.h"
#include "routing/model/run.h"
#include "routing/model/segment.h"
#include "system/observation.h"

namespace host {
namespace {

using Directions = std::array<Vec3, 2>;  // from the apex along the two legs

// How far from the apex the arc meets each leg.
double setback(const Directions& legs, double radius) {
  return radius / std::tan(angle_between(legs[0], legs[1]) / 2.0);
}

ArcShape bend_arc(const Vec3& apex, const Directions& legs, double radius) {
  require_geometry(!are_parallel(legs[0], legs[1]), "The legs of a bend must not be in line");
  const double back = setback(legs, radius);
  const Vec3 centre = apex + std::hypot(back, radius) * unit(legs[0] + legs[1]);
  return arc_about(centre, apex + back * legs[0], apex + back * legs[1]);
}

// The bend whose arc ends at `rcp`, or null.
const Corner* bend_ending_at(Tag rcp) {
  const ControlPoint* stored = find_prototype<ControlPoint>(rcp);
  if (!stored || stored->derivation.kind != DerivationKind::kBend) return nullptr;
  return om::find<Corner>(stored->derivation.object);
}

// Where the leg that ends at `rcp` comes from; null when there is no leg.
Tag neighbour_through(Tag rcp) {
  for (const Tag tag : om::referrers<Segment>(rcp)) {
    const Segment& leg = om::read<Segment>(tag);
    if (leg.corner) continue;
    const Tag far_end = leg.ends.opposite(rcp);
    const Corner* next_bend = bend_ending_at(far_end);
    return next_bend ? next_bend->apex : far_end;
  }
  return kNullTag;
}

std::array<Tag, 2> neighbours_of(const Corner& bend) {
  const SegmentEnds ends = om::read<Segment>(bend.segment).ends;
  return {neighbour_through(ends.start), neighbour_through(ends.end)};
}

void find_neighbours(Corner& bend) { bend.neighbours = neighbours_of(bend); }

// Towards the neighbours; where there is none, as the arc leaves.
Directions legs_of(const Corner& bend, const std::array<Tag, 2>& neighbours) {
  const Vec3& at = position_of(bend.apex);
  const Curve arc{bend.arc};
  Directions legs{-arc.at_fraction(0.0).tangent, arc.at_fraction(1.0).tangent};
  for (const int side : {0, 1}) {
    if (neighbours[side]) legs[side] = direction_of(position_of(neighbours[side]) - at);
  }
  return legs;
}

// How much of a leg the bend at its far end takes; none when no bend is there.
double setback_at(Tag neighbour, const Corner& asking) {
  const Corner* bend = om::find<Corner>(ES_ROUTE_ask_rcp_corner(neighbour));
  if (!bend || bend == &asking || bend->type != CornerType::kBend) return 0.0;
  const Directions legs = legs_of(*bend, neighbours_of(*bend));
  return are_parallel(legs[0], legs[1]) ? 0.0 : setback(legs, bend->radius);
}

// Each leg is longer than what the arc and the bend at its far end take of it.
bool leaves_room(const Corner& bend, const Directions& legs) {
  const Vec3& at = position_of(bend.apex);
  const double back = setback(legs, bend.radius);
  const double tolerance = ROUTE_ask_length_tolerance(bend.tag());
  return std::ranges::all_of(bend.neighbours, [&](Tag neighbour) {
    if (!neighbour) return true;
    const double room = distance(at, position_of(neighbour)) - setback_at(neighbour, bend);
    return back < room - tolerance;
  });
}

// The two straight segments that turn at a control point without a corner.
struct Turn {
  std::array<const Segment*, 2> legs;
  Directions directions;

  static std::optional<Turn> at(Tag rcp) {
    if (!om::is_a<ControlPoint>(rcp) || ES_ROUTE_ask_rcp_corner(rcp)) return std::nullopt;
    const Tags segments = om::referrers<Segment>(rcp);
    if (segments.size() != 2) return std::nullopt;
    Turn turn;
    for (const int side : {0, 1}) {
      const Segment& leg = om::read<Segment>(segments[side]);
      if (!leg.shape.line() || leg.interior_to) return std::nullopt;
      turn.legs[side] = &leg;
      turn.directions[side] = leg.direction_from(rcp);
    }
    if (are_parallel(turn.directions[0], turn.directions[1])) return std::nullopt;
    return turn;
  }

  bool has_room_for(double radius) const {
    const double tolerance = ROUTE_ask_length_tolerance(legs[0]->tag());
    const double back = setback(directions, radius);
    const double shorter_leg = std::min(legs[0]->shape.length(), legs[1]->shape.length());
    return radius > tolerance && back > tolerance && back < shorter_leg - tolerance;
  }
};

// The arc continues every stock, run and path that passes through the turn.
void continue_through(const Turn& turn, Tag apex, Tag arc) {
  const auto [first, second] = turn.legs;
  for (const Tag stock : first->stocks) {
    if (std::ranges::count(second->stocks, stock)) om::edit<Segment>(arc)->stocks.push_back(stock);
  }
  for (const Tag item : om::referrers<RunItem>(first->tag())) {
    if (!find_run_item(second->tag(), om::read<RunItem>(item).run)) continue;
    copy_run_item(item, arc, /*points_the_other_way=*/first->ends.start == apex);
  }
  const Tags second_paths = om::referrers<Path>(second->tag());
  for (const Tag path : om::referrers<Path>(first->tag())) {
    if (std::ranges::count(second_paths, path)) om::edit<Path>(path)->segments.push_back(arc);
  }
}

}  // namespace

Spellings<CornerType> corner_spellings() {
  static constexpr Spelling<CornerType> kSpellings[] = {
      {CornerType::kBend, "bend"},    {CornerType::kMiter, "miter"},
      {CornerType::kCope, "cope"},    {CornerType::kDiscontinuity, "discontinuity"},
      {CornerType::kSBend, "s-bend"},
  };
  return kSpellings;
}

void Corner::links(om::Links& links) {
  links.needs(apex);
  links.needs(segment);
  for (Tag& neighbour : neighbours) links.uses(neighbour);
}

std::string Corner::describe() const {
  const std::string word = word_for(corner_spellings(), type);
  if (!apex) return word + ' ' + om::label(segment);
  const std::string place = word + " at " + text_of(position_of(apex));
  return type == CornerType::kBend ? place + ", radius " + text_of(radius) : place;
}

void Corner::update() {
  if (type != CornerType::kBend) return;
  find_neighbours(*this);
  const Directions legs = legs_of(*this, neighbours);
  arc = bend_arc(position_of(apex), legs, radius);
  require_geometry(leaves_room(*this, legs), "A bend must leave room on its legs");
}

Tag create_bend(Tag rcp, double radius) {
  const std::optional<Turn> turn = Turn::at(rcp);
  if (!turn || !turn->has_room_for(radius)) ERROR_raise(ErrorCode::kRouteInvalidCorner);
  const Tag part = om::read(rcp).part();

  Corner bend;
  bend.apex = rcp;
  bend.radius = radius;
  bend.arc = bend_arc(position_of(rcp), turn->directions, radius);
  const Tag corner = om::create(part, bend);

  std::array<Tag, 2> arc_ends{};
  for (const int side : {0, 1}) {
    const Derivation on_bend{DerivationKind::kBend, corner, static_cast<double>(side)};
    arc_ends[side] = create_rcp(part, on_bend.position(), on_bend);
  }
  const Tag arc = create_segment(part, arc_ends[0], arc_ends[1], bend.arc);
  om::edit<Segment>(arc)->corner = corner;
  om::edit<Corner>(corner)->segment = arc;
  continue_through(*turn, rcp, arc);
  for (const int side : {0, 1}) replace_end(turn->legs[side]->tag(), rcp, arc_ends[side]);
  find_neighbours(*om::edit<Corner>(corner));
  return corner;
}

Tag create_sharp_corner(Tag rcp, CornerType type) {
  if (ES_ROUTE_ask_rcp_corner(rcp)) ERROR_raise(ErrorCode::kRouteInvalidCorner);
  Corner corner;
  corner.type = type;
  corner.apex = rcp;
  return om::create(om::read<ControlPoint>(rcp).part(), corner);
}

Tag create_s_bend(Tag segment) {
  const Segment& stored = om::read<Segment>(segment);
  if (!stored.shape.spline() || stored.corner) ERROR_raise(ErrorCode::kRouteInvalidCorner);
  Corner s_bend;
  s_bend.type = CornerType::kSBend;
  s_bend.segment = segment;
  const Tag corner = om::create(stored.part(), s_bend);
  om::edit<Segment>(segment)->corner = corner;
  return corner;
}

void find_neighbours_of_bend_at(Tag rcp) {
  if (const Corner* bend = bend_ending_at(rcp)) find_neighbours(*om::edit<Corner>(bend->tag()));
}

}  // namespace host

using host::Corner;

namespace {

// `corner` when it is of that type, else the null tag.
Tag if_of_type(Tag corner, CornerType type) {
  return corner && om::read<Corner>(corner).type == type ? corner : kNullTag;
}

Tags if_any(Tag corner) { return corner ? Tags{corner} : Tags{}; }

}  // namespace

std::optional<CornerInfo> ROUTE_ask_tag_corner_info(Tag object) {
  for (const Tag tag :
       {object, ES_ROUTE_ask_rcp_corner(object), ROUTE_ask_segment_corner(object)}) {
    if (const Corner* corner = host::find_prototype<Corner>(tag)) {
      return CornerInfo{corner->type, corner->tag(), corner->apex, corner->radius};
    }
  }
  return std::nullopt;
}

Tag ES_ROUTE_ask_rcp_corner(Tag rcp) {
  for (const Tag corner : host::users_of<Corner>(rcp)) {
    if (om::read<Corner>(corner).apex == OCC_ask_prototype_of_occ(rcp)) return corner;
  }
  return kNullTag;
}

Tags ES_ROUTE_ask_rcp_disc_corners(Tag rcp) {
  return if_any(if_of_type(ES_ROUTE_ask_rcp_corner(rcp), CornerType::kDiscontinuity));
}

Tags ES_ROUTE_ask_rcp_miter_corners(Tag rcp) {
  const Tag corner = ES_ROUTE_ask_rcp_corner(rcp);
  const bool is_miter =
      if_of_type(corner, CornerType::kMiter) || if_of_type(corner, CornerType::kCope);
  return is_miter ? Tags{corner} : Tags{};
}

Tags ES_ROUTE_ask_segment_miters(Tag segment) {
  Tags miters;
  if (const auto* stored = host::find_prototype<host::Segment>(segment)) {
    for (const Tag rcp : {stored->ends.start, stored->ends.end}) {
      for (const Tag miter : ES_ROUTE_ask_rcp_miter_corners(rcp)) miters.push_back(miter);
    }
  }
  return miters;
}

Tag ROUTE_ask_segment_corner(Tag segment) {
  const auto* stored = host::find_prototype<host::Segment>(segment);
  return stored ? stored->corner : kNullTag;
}

Tag ES_ROUTE_ask_segment_bend_crnr(Tag segment) {
  return if_of_type(ROUTE_ask_segment_corner(segment), CornerType::kBend);
}

Tag ES_ROUTE_ask_segment_sbend_crnr(Tag segment) {
  return if_of_type(ROUTE_ask_segment_corner(segment), CornerType::kSBend);
}

bool ROUTE_is_rcp_bend_corner(Tag rcp) {
  return if_of_type(ES_ROUTE_ask_rcp_corner(rcp), CornerType::kBend) != kNullTag;
}

bool ROUTE_is_rcp_bend_seg_rcp(Tag rcp) { return host::bend_ending_at(rcp); }

bool ROUTE_is_rcp_constrained_bend_corner(Tag rcp) {
  return host::has_flag(ES_ROUTE_ask_rcp_corner(rcp), host::Flag::kConstrained);
}

bool ROUTE_is_tag_valid_for_corner(Tag rcp, const UF_ROUTE_corner_pref_s& corner) {
  using Type = UF_ROUTE_corner_pref_s::Type;
  const std::optional<host::Turn> turn = host::Turn::at(rcp);
  if (!turn || corner.type == Type::kNone) return false;
  return corner.type == Type::kMiter || turn->has_room_for(corner.radius);
}

Tag JAUTL_ROUTING_CORNER_assign(Tag rcp, const UF_ROUTE_corner_pref_s& corner) {
  if (!ROUTE_is_tag_valid_for_corner(rcp, corner)) ERROR_raise(ErrorCode::kRouteInvalidCorner);
  const bool is_miter = corner.type == UF_ROUTE_corner_pref_s::Type::kMiter;
  return is_miter ? host::create_sharp_corner(rcp, CornerType::kMiter)
                  : host::create_bend(rcp, corner.radius);
}
