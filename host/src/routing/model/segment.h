// The stored segments, and how they are made and divided.
#pragma once

#include <optional>

#include "host/routing/segments.h"
#include "routing/model/route_object.h"
#include "system/small_vector.h"

namespace host {

// Its shape always runs from its start control point to its end control point. The shape is that
// of its bend, else of its follow curve, else its own, which is stretched when an end moves.
struct Segment : om::Stored<Segment, RouteObject>, Curved, Smart {
  SegmentEnds ends;
  // In the order of assignment. Most segments bear one or two, kept beside the ends, so that a
  // walk that reads a segment's ends and stock reads one place of memory.
  host::SmallVector<Tag, 2> stocks;
  Curve shape;
  Tag follow_curve = kNullTag;
  Interval follow_range;       // normalised
  Tag corner = kNullTag;       // the bend or S-bend that it forms
  Tag interior_to = kNullTag;  // the part occurrence that it runs inside

  EntityType entity_type() const override { return entity_type_of(shape); }
  void links(om::Links& links) override;
  std::string describe() const override { return text_of(shape); }
  Curve curve() const override { return shape; }
  std::optional<om::Extent> indexed_extent() const override;

  std::optional<SO_parms> parms() const override;
  void drop_parms() override { follow_curve = kNullTag; }
  bool follows(Tag target) const override;
  void lose_parent(Tag) override {}
  void update() override;
  bool may_be_out_of_date() const override { return false; }

  // The unit tangent with which it leaves the control point at one of its ends.
  Vec3 direction_from(Tag rcp) const;
};

// Each raises for a segment without length.
Tag create_line_segment(Tag part, Tag start, Tag end);
// With a shape of its own, which must run from `start` to `end`.
Tag create_segment(Tag part, Tag start, Tag end, const Curve& shape);
// The control points lie on `curve`, in either order; the segment points the way the curve does.
Tag create_segment_on_curve(Tag part, Tag curve, Tag first, Tag second);

// Lets the segment end at `new_rcp` in place of `old_rcp`.
void replace_end(Tag segment, Tag old_rcp, Tag new_rcp);

// Cuts the segment at a curve parameter inside it. It keeps the first piece; the second, which is
// answered, is in the same stocks, runs and paths.
Tag subdivide(Tag segment, double parameter);

}  // namespace host
