// Geometry that the user picked anywhere in the displayed assembly, as the work part can use it.
#pragma once

#include <optional>
#include <string_view>

#include "host/geometry/evaluator.h"
#include "host/part/context.h"
#include "host/ui/point_tool.h"

struct ResolvedObject {
  Tag object = kNullTag;  // the prototype, on which the work part's objects are built
  Tag source_occ = kNullTag;
  Tag work_occ = kNullTag;  // null too for an occurrence of the work part's own object
  bool extracted = false;   // it belongs to another component
};

ResolvedObject rt_qualify_resolve_object(Tag picked);

// While it lives, the work part is quietly the root part, unless a work occurrence is needed.
class [[nodiscard]] OwnGeometryScope {
 public:
  explicit OwnGeometryScope(const ResolvedObject& resolved) {
    if (resolved.work_occ == kNullTag) root_part_.emplace(CONTEXT_ask_work_part());
  }

 private:
  std::optional<QuietRootPart> root_part_;
};

// A new transformation from the object's component to the work part; null unless it is extracted.
Tag create_xform_into_work_part(const ResolvedObject& resolved);
// `point` itself when `xform` is null.
Tag transform_point(Tag point, Tag xform);
// The point of the work part that stands for a picked point or route position.
Tag point_in_work_part(Tag picked);

Tag create_point_on_curve(Tag curve, double fraction);

// The base names of the two expressions that hold a place on a face.
struct FaceExpressionNames {
  std::string_view u;
  std::string_view v;
};

// Editing either of its two new expressions moves the point along the face.
Tag create_point_on_face(Tag face, FaceParameters parameters, FaceExpressionNames names);

// A smart point that the tool has just made on an occurrence is built anew on the prototype and
// brought into the work part. Any other point is answered as it is.
Tag rt_qualify_rebuild_point(const PointSource& source, Tag point);

// The normalised parameter; nothing when the curve passes `point` by more than the tolerance.
std::optional<double> rt_point_on_curve(const Curve& curve, const Vec3& point);

// In the work part's coordinates.
Vec3 position_in_work(Tag object);
Curve curve_in_work(Tag curve);
SurfacePoint face_middle_in_work(Tag face);

// True for a line and for a straight edge.
bool is_straight(Tag object);
