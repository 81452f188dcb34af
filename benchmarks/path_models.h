// The models of the cases that create and edit paths, and what their cases and floors share of
// the gestures played on them.
#pragma once

#include <string>

#include "host/geometry/math.h"

namespace bench {

// Paths of a hundred control points each, side by side: `size` control points in all, none of
// them near the origin or along the X axis.
void build_control_points(int control_points);
// How many WCS Offset Applies Create Path makes in the part of control points, from the origin
// along X.
int offset_applies(int control_points);
inline constexpr Vec3 kOffsetPathStart{0, 0, 0};
inline constexpr Vec3 kOffsetPathStep{100, 0, 0};

// One straight path of `size` segments along X with one stock on all of them: preview_N.1 to
// preview_N.N.
void build_preview_path(int segments);
std::string preview_segment(int segments, int index);
// Transform Path's preview of that path: so many copies, dragged so often by so far along X.
inline constexpr int kPreviewCopies = 10;
inline constexpr int kPreviewDrags = 20;
inline constexpr double kPreviewDragStep = 10;

// Parallel Offset Path's rectangular pattern round one straight path of the model `straight`,
// applied twice, so that the second pattern lies on the first.
inline constexpr int kPatternRows = 10;
inline constexpr int kPatternColumns = 10;
inline constexpr double kPatternOffset = 25;

// One segment with `size` associative offset paths round it, in a circle: its path is their
// parent.
void build_offset_children(int children);

// Create Path's spline through points in a zigzag along X, each clicked after the cursor has
// moved there, then one of them dragged along Y in so many steps.
inline constexpr int kSplineDragSteps = 200;
Vec3 spline_place(int index);
std::string spline_point(int index);

// `size` valves in a row, and one more, pump_N at the origin, with a spline from its outlet up to
// (0, 0, 300) that follows the outlet.
void build_valves_and_hose(int valves);
inline constexpr char kHoseMiddle[] = "0 0 180";

}  // namespace bench
