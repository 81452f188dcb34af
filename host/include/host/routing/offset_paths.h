// Offset paths: copies of a path laid out in a pattern beside it, which may stay associated with it
// as the children of a parent path.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/geometry/math.h"
#include "host/routing/paths.h"
#include "host/system/tag.h"

struct PathStart {
  Vec3 location;
  Vec3 tangent;  // unit, into the path
};

// Where the path's first segment leaves its first control point.
PathStart ROUTE_compute_path_start_location_and_tangent(const KXS::Routing::PathDef& path);

// The axes in which a pattern is laid out, both at right angles to the path's tangent.
struct PatternAxes {
  Vec3 x;
  Vec3 y;  // tangent x X
};

// X points from the start towards `end_point`, or, without one or when that lies on the tangent,
// along a direction that depends on the tangent alone.
PatternAxes ROUTE_set_pattern_ref_axes(const std::optional<Vec3>& end_point, const Vec3& start,
                                       const Vec3& tangent);

// In degrees. `count` positions at `radial_offset` from the start, from `start_angle` about the
// tangent: a full turn is divided by the count, any other angle spans from the first to the last.
std::vector<Vec3> ROUTE_generate_circular_pattern(double start_angle, const PatternAxes& axes,
                                                  const Vec3& start, const Vec3& tangent, int count,
                                                  double total_angle, double radial_offset);
// Columns along X and rows along Y, both turned by `start_angle`; the parent's cell, which counts
// from 1, is the path itself and has no position. Row by row.
std::vector<Vec3> ROUTE_generate_rectangular_pattern(double start_angle, const PatternAxes& axes,
                                                     const Vec3& start, const Vec3& tangent,
                                                     double row_offset, double column_offset,
                                                     int rows, int columns, int parent_row,
                                                     int parent_column);

struct OffsetSettings {
  bool maintain_stock = true;
  bool copy_bend_corners = true;
  bool maintain_center = false;  // else the radius
  bool use_ratio = true;         // to the stock's diameter, for the least radius
  double minimum_ratio = 0.5;
  double minimum_radius = 0.0;
  bool associative = true;
};

// What the parent of offset paths remembers.
struct OffsetReference {
  Vec3 origin;
  Vec3 x_axis;
  Vec3 y_axis;
  OffsetSettings settings;
};

struct OffsetPattern {
  Tags paths;  // one path object for each position, in the positions' order
  Tag pattern = kNullTag;
};

// Lays a path parallel to the chain through each position, which the start of the chain goes to.
// Its corners are mitred, and its bends keep the radius or the centre as the settings say. The
// stock that lies on the chain comes along, unless `only_listed_stock` and it is not among
// `stocks`. Associative paths are the children of the chain's path.
OffsetPattern ROUTE_create_offset_paths(Tag part, const KXS::Routing::PathDef& chain,
                                        bool only_listed_stock, std::span<const Tag> stocks,
                                        const OffsetSettings& settings, const PatternAxes& axes,
                                        std::span<const Vec3> positions);

int ES_ROUTE_ask_offset_path_num_segs(Tag path);
// Of a parent.
OffsetReference ES_ROUTE_ask_master_path_reference_axes(Tag path);
// Of a child: where its start lies from the parent's.
Vec3 ES_ROUTE_ask_slave_path_offset(Tag path);

// Each answers whether it changed anything.
bool ROUTE_remove_path_from_parent(Tag path);
bool ROUTE_remove_path_children(Tag path);
