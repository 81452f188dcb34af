// Offset paths: the pattern geometry, and the paths laid parallel to a chain of segments.
#include "host/routing/offset_paths.h"

#include <algorithm>
#include <unordered_map>

#include "host/geometry/math.h"
#include "host/geometry/update.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/path.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"

using KXS::Routing::PathDef;

namespace host {
namespace {

// The straight legs of a chain, from corner to corner; a bend is a corner at its apex.
struct Vertex {
  Vec3 position;
  const Corner* bend = nullptr;  // that rounds the corner here
};

struct Outline {
  std::vector<Vertex> vertices;
  // For each segment of the chain: the leg that it lies on, or, for a bend, its vertex.
  struct Place {
    // Leg i runs from vertex i to vertex i + 1. The same number therefore means a leg or a vertex,
    // depending on `is_bend`.
    std::size_t index;
    bool is_bend;
  };
  // Holds one entry for each segment, in the chain's order. copy_to turns these into its answer
  // one for one.
  std::vector<Place> places;
};

// For a line, an arc and a line, the vertices are the start, the apex and the end. The places are
// leg 0, bend at vertex 1 and leg 1, so three segments give only two legs.
Outline outline_of(const PathDef& chain) {
  Outline outline;
  outline.vertices.push_back({position_of(chain.rcps.front())});
  for (std::size_t i = 0; i < chain.segments.size(); ++i) {
    const Segment& segment = om::read<Segment>(chain.segments[i]);
    const Corner* bend = om::find<Corner>(segment.corner);
    if (bend && bend->type == CornerType::kBend) {
      outline.places.push_back({outline.vertices.size(), true});
      outline.vertices.push_back({position_of(bend->apex), bend});
      continue;
    }
    outline.places.push_back({outline.vertices.size() - 1, false});
    const bool next_is_bend = i + 1 < chain.segments.size() &&
                              om::read<Segment>(chain.segments[i + 1]).corner != kNullTag;
    // A leg that runs into a bend is carried on to the apex, which the bend adds on its own turn.
    // A vertex at the point where the arc starts would split that leg in two.
    if (!next_is_bend) outline.vertices.push_back({position_of(chain.rcps[i + 1])});
  }
  return outline;
}

// The offset of each leg: the first one's, carried round every corner.
std::vector<Vec3> leg_offsets(const std::vector<Vertex>& vertices, const Vec3& offset) {
  // There is one offset fewer than there are vertices, because the offsets belong to legs.
  std::vector<Vec3> offsets{offset};
  for (std::size_t leg = 1; leg + 1 < vertices.size(); ++leg) {
    const Vec3 before = vertices[leg].position - vertices[leg - 1].position;
    const Vec3 after = vertices[leg + 1].position - vertices[leg].position;
    // The offset gets the same turn as the leg, so it keeps its length and its angle to the path.
    // Where the path turns from +X to +Y, an offset of (0, 1, 0) becomes (-1, 0, 0).
    offsets.push_back(Matrix3::rotation_between(before, after) * offsets.back());
  }
  return offsets;
}

// Where the offset legs meet.
std::vector<Vec3> mitred(const std::vector<Vertex>& vertices, const std::vector<Vec3>& offsets) {
  // The ends have no second leg to meet, so they just move by the offset of their own leg. Take
  // the path (0, 0, 0), (10, 0, 0), (10, 10, 0) with the offset (0, 1, 0): the points are (0, 1,
  // 0), (9, 1, 0) and (9, 10, 0).
  std::vector<Vec3> points{vertices.front().position + offsets.front()};
  for (std::size_t at = 1; at + 1 < vertices.size(); ++at) {
    const Ray before{vertices[at].position + offsets[at - 1],
                     vertices[at].position - vertices[at - 1].position};
    const Ray after{vertices[at].position + offsets[at],
                    vertices[at + 1].position - vertices[at].position};
    // In space the two shifted lines may pass without touching, so the point halfway between their
    // closest points is used; where they do meet, that is the meeting point itself. Without an
    // answer, as for legs in one line, the vertex shifted by the next leg's offset serves.
    const auto meeting = closest_approach(before, after);
    points.push_back(meeting ? (before.at(meeting->first) + after.at(meeting->second)) / 2.0
                             : after.origin);
  }
  points.push_back(vertices.back().position + offsets.back());
  return points;
}

// With a ratio, the first stock on the arc that has a diameter decides: a ratio of 1.5 and a
// diameter of 20 give 30. An arc without such a stock gets 0.0, which sets no lower bound.
double smallest_radius(const Corner& bend, const OffsetSettings& settings) {
  if (!settings.use_ratio) return settings.minimum_radius;
  const Segment& arc = om::read<Segment>(bend.segment);
  for (const Tag stock : arc.stocks) {
    if (const auto diameter = ROUTE_ask_stock_dia(stock)) return settings.minimum_ratio * *diameter;
  }
  return 0.0;
}

// Keeping the centre, the radius shrinks by what the leg into the bend moved towards it.
double radius_of_copy(const Corner& bend, const Vec3& apex, const Vec3& leg_direction,
                      const Vec3& leg_offset, const OffsetSettings& settings) {
  double radius = bend.radius;
  if (settings.maintain_center) {
    const Vec3 centre = bend.arc.centre();
    // The unit vector points from the leg to the centre, square to the leg. With a radius of 50,
    // an offset of 10 towards the centre leaves 40, and one of 10 away from it gives 60. An offset
    // square to the plane of the bend changes nothing.
    radius -= dot(leg_offset, unit(centre - project_on_line(centre, apex, leg_direction)));
  }
  // An offset larger than the radius would make it negative; the lower bound also catches that.
  return std::max(radius, smallest_radius(bend, settings));
}

class OffsetCopier {
 public:
  // The outline is worked out once, from the original chain, and then serves every call of
  // copy_to.
  OffsetCopier(Tag part, const PathDef& chain, const OffsetSettings& settings)
      : part_{part}, outline_{outline_of(chain)}, settings_{settings} {}

  // Answers the new segments, in the chain's order.
  Tags copy_to(const Vec3& offset) {
    const std::vector<Vec3> offsets = leg_offsets(outline_.vertices, offset);
    const std::vector<Vec3> points = mitred(outline_.vertices, offsets);
    Tags rcps;
    for (const Vec3& point : points) rcps.push_back(create_rcp(part_, point));
    Tags legs;
    // All legs are made first, from mitre to mitre, because create_bend raises unless two straight
    // segments already turn at the control point.
    for (std::size_t leg = 0; leg + 1 < rcps.size(); ++leg) {
      legs.push_back(create_line_segment(part_, rcps[leg], rcps[leg + 1]));
    }
    std::unordered_map<std::size_t, Tag> arcs;
    // The first and last points are left out, since only one leg ends there and nothing can be
    // rounded.
    for (std::size_t at = 1; at + 1 < points.size(); ++at) {
      const Corner* bend = outline_.vertices[at].bend;
      // When bends are not to be copied, the corner stays a mitre and the arc's place answers null
      // below.
      if (!bend || !settings_.copy_bend_corners) continue;
      const Vec3& apex = outline_.vertices[at].position;
      const double radius = radius_of_copy(*bend, apex, apex - outline_.vertices[at - 1].position,
                                           offsets[at - 1], settings_);
      if (const Tag corner = bend_if_room(rcps[at], radius)) {
        arcs[at] = om::read<Corner>(corner).segment;
      }
    }
    // A bend that could not be made leaves its arc without a copy.
    Tags copied;
    // The answer keeps one entry for each segment of the chain, nulls included, because copy_stock
    // pairs the two lists by index. A line, an arc and a line whose bend was refused give {leg 0,
    // null, leg 1}.
    for (const Outline::Place& place : outline_.places) {
      copied.push_back(!place.is_bend               ? legs[place.index]
                       : arcs.contains(place.index) ? arcs[place.index]
                                                    : kNullTag);
    }
    return copied;
  }

 private:
  // The corner stays sharp where the legs are too short for the bend, which create_bend refuses
  // before it changes anything. Any other failure fails the whole pattern.
  static Tag bend_if_room(Tag rcp, double radius) {
    try {
      return create_bend(rcp, radius);
    } catch (const KXS::Error::Severe& error) {
      if (error.askCode() != ErrorCode::kRouteInvalidCorner) throw;
      return kNullTag;
    }
  }

  Tag part_;
  Outline outline_;
  OffsetSettings settings_;
};

void copy_stock(const PathDef& chain, const Tags& copied, bool only_listed_stock,
                std::span<const Tag> listed) {
  std::unordered_map<Tag, Tag> copy_of;
  // Needs `copied` to be as long as the chain, in the same order; an arc without a copy maps to
  // null.
  for (std::size_t i = 0; i < chain.segments.size(); ++i) copy_of[chain.segments[i]] = copied[i];
  Tags stocks;
  for (const Tag segment : chain.segments) {
    for (const Tag stock : om::read<Segment>(segment).stocks) {
      // A stock usually runs along several segments, so it is noted only once; otherwise it would
      // be copied once for each of them.
      if (om::is_a<Stock>(stock) && std::ranges::find(stocks, stock) == stocks.end()) {
        stocks.push_back(stock);
      }
    }
  }
  for (const Tag stock : stocks) {
    if (only_listed_stock && std::ranges::find(listed, stock) == listed.end()) continue;
    const Stock& stored = om::read<Stock>(stock);
    Tags along;
    // Walks the whole stock, which may reach beyond the chain. Segments outside the chain, and
    // arcs without a copy, drop out here.
    for (const Tag segment : chain_of_stock(stock).segments) {
      const auto found = copy_of.find(segment);
      if (found != copy_of.end() && found->second) along.push_back(found->second);
    }
    // What is left need not hang together, so each connected piece gets a stock of its own with
    // the same data and kind. If nothing is left, no stock is made.
    for (const PathDef& piece : split_into_chains(along)) {
      UPDATE_log_entity_to_update(create_stock(piece.segments, stored.data, stored.kind));
    }
  }
}

// The chain's own path object, made when it has none.
Tag parent_path_of(Tag part, const PathDef& chain) {
  // A path that uses the chain's first segment and has as many segments is taken for the chain's
  // own, so repeated patterns share one parent.
  for (const Tag path : om::referrers<Path>(chain.segments.front())) {
    if (om::read<Path>(path).segments.size() == chain.segments.size()) return path;
  }
  Path parent;
  parent.segments = chain.segments;
  return om::create(part, std::move(parent));
}

}  // namespace
}  // namespace host

// The path must have at least one segment. The direction is asked from the path's first control
// point, so it leads into the path even where the first segment is stored the other way round.
PathStart ROUTE_compute_path_start_location_and_tangent(const PathDef& path) {
  const host::Segment& first = om::read<host::Segment>(path.segments.front());
  return {host::position_of(path.rcps.front()), unit(first.direction_from(path.rcps.front()))};
}

PatternAxes ROUTE_set_pattern_ref_axes(const std::optional<Vec3>& end_point, const Vec3& start,
                                       const Vec3& tangent) {
  const Vec3 along = unit(tangent);
  // Only the part of the direction to the end point that is square to the path counts, so that x
  // lies in the pattern's plane. With no end point x stays zero, and any perpendicular is taken
  // instead.
  Vec3 x = end_point ? unit(project_on_plane(*end_point - start, along)) : Vec3{};
  if (is_zero(x)) x = any_perpendicular(along);
  // This order of the product makes x, y and the tangent a right-handed set, which the turns about
  // the tangent rely on for their sense.
  return {x, cross(along, x)};
}

namespace {

PatternAxes turned(const PatternAxes& axes, const Vec3& tangent, double degrees) {
  const Matrix3 turn = Matrix3::rotation(tangent, to_radians(degrees));
  return {turn * axes.x, turn * axes.y};
}

}  // namespace

std::vector<Vec3> ROUTE_generate_circular_pattern(double start_angle, const PatternAxes& axes,
                                                  const Vec3& start, const Vec3& tangent, int count,
                                                  double total_angle, double radial_offset) {
  const double tolerance = ROUTE_ask_length_tolerance();
  const bool is_full_turn = std::abs(total_angle - kFullTurnDegrees) <= tolerance;
  // Round a full turn the last copy must not land on the first: 4 copies over 360 degrees are 90
  // apart. On a partial turn both ends are used: 4 copies over 90 degrees stand at 0, 30, 60 and
  // 90. A single copy on a partial turn gets a step of 0.0, which avoids dividing by zero.
  const double step = is_full_turn ? total_angle / count
                      : count > 1  ? total_angle / (count - 1)
                                   : 0.0;
  std::vector<Vec3> positions;
  for (int i = 0; i < count; ++i) {
    const PatternAxes at = turned(axes, tangent, start_angle + i * step);
    positions.push_back(start + radial_offset * at.x);
  }
  return positions;
}

std::vector<Vec3> ROUTE_generate_rectangular_pattern(double start_angle, const PatternAxes& axes,
                                                     const Vec3& start, const Vec3& tangent,
                                                     double row_offset, double column_offset,
                                                     int rows, int columns, int parent_row,
                                                     int parent_column) {
  const PatternAxes at = turned(axes, tangent, start_angle);
  std::vector<Vec3> positions;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      // Rows and columns count from 1, and the parent's cell is the original path itself. With 2
      // rows, 3 columns and the parent at row 1, column 2, five positions come out.
      if (row == parent_row && column == parent_column) continue;
      // Steps are counted from the parent's cell, so cells before it get negative multiples:
      // column 1 lies at -1 times the column offset when the parent is in column 2.
      positions.push_back(start + (column - parent_column) * column_offset * at.x +
                          (row - parent_row) * row_offset * at.y);
    }
  }
  return positions;
}

OffsetPattern ROUTE_create_offset_paths(Tag part, const PathDef& chain, bool only_listed_stock,
                                        std::span<const Tag> stocks, const OffsetSettings& settings,
                                        const PatternAxes& axes, std::span<const Vec3> positions) {
  using namespace host;
  const PathStart start = ROUTE_compute_path_start_location_and_tangent(chain);
  // Only an associative pattern has a parent. Otherwise the tag stays null, and so does the master
  // of every child.
  const Tag parent = settings.associative ? parent_path_of(part, chain) : kNullTag;
  if (parent) {
    om::edit<Path>(parent)->reference = {start.location, axes.x, axes.y, settings};
  }
  OffsetCopier copier{part, chain, settings};
  OffsetPattern pattern;
  for (const Vec3& position : positions) {
    // The positions are absolute, while the copier wants the shift of the first leg, so the path's
    // start is taken off.
    const Tags copied = copier.copy_to(position - start.location);
    if (settings.maintain_stock) copy_stock(chain, copied, only_listed_stock, stocks);
    Path child;
    // Null entries were needed for pairing in copy_stock but must not get into the path. A child
    // can therefore have fewer segments than the chain.
    std::ranges::copy_if(copied, std::back_inserter(child.segments),
                         [](Tag segment) { return segment != kNullTag; });
    child.master = parent;
    child.offset = position - start.location;
    pattern.paths.push_back(om::create(part, std::move(child)));
  }
  OffsetPatternObject made;
  made.paths = pattern.paths;
  pattern.pattern = om::create(part, std::move(made));
  return pattern;
}

int ES_ROUTE_ask_offset_path_num_segs(Tag path) {
  return static_cast<int>(host::read_prototype<host::Path>(path).segments.size());
}

OffsetReference ES_ROUTE_ask_master_path_reference_axes(Tag path) {
  return host::read_prototype<host::Path>(path).reference;
}

Vec3 ES_ROUTE_ask_slave_path_offset(Tag path) {
  return host::read_prototype<host::Path>(path).offset;
}

// The master is both read and cleared on the prototype, so an occurrence may be passed in. The
// segments stay as they are; only the link to the parent goes.
bool ROUTE_remove_path_from_parent(Tag path) {
  if (!host::read_prototype<host::Path>(path).master) return false;
  om::edit<host::Path>(OCC_ask_prototype_of_occ(path))->master = kNullTag;
  return true;
}

bool ROUTE_remove_path_children(Tag path) {
  // The children are collected before any is edited, because the link that finds them is the one
  // being cleared.
  const Tags children = ES_ROUTE_ask_master_slave_paths(path);
  for (const Tag child : children) om::edit<host::Path>(child)->master = kNullTag;
  return !children.empty();
}
