// A place given by two lines in one plane: the centre of the triangle or the quadrilateral that
// they span. A line may be a straight edge.
#pragma once

#include <optional>

#include "host/geometry/directions.h"
#include "host/geometry/evaluator.h"
#include "host/ui/selection_mask.h"

// The lines as they were picked.
struct TwoLines {
  Tag first = kNullTag;
  Tag second = kNullTag;
  bool active = false;  // the place is being defined this way

  bool is_complete() const { return first != kNullTag && second != kNullTag; }
  void highlight() const;
  void unhighlight() const;
  // Unhighlights the lines, forgets them and is no longer active.
  void leave();
};

// Lines and all edges, to be narrowed down by the filter below.
SelectionMask two_lines_mask();
// Whether `object` is a line that spans a plane figure with the one that was chosen last.
bool route_port_is_coplanar_line(Tag object, const TwoLines& chosen);

// The centre and the unit normal; nothing when the lines enclose no area.
std::optional<Ray> route_port_two_lines_center(const LineShape& first, const LineShape& second,
                                               double tolerance);

struct TwoLinesAxis {
  Tag point = kNullTag;
  Tag direction = kNullTag;
  Tag axis = kNullTag;
};

// Builds the centre and the normal in the work part so that they follow the lines, and the axis of
// the two. What `given` has already is used instead. The normal does not point against `sense`.
// Nothing when the lines enclose no area.
std::optional<TwoLinesAxis> route_port_axis_from_two_lines(Tag first, Tag second,
                                                           AxisDefinition given = {},
                                                           const Vec3& sense = {});
