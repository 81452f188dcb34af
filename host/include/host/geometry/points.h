// Points, plain and smart. A new point is condemned: it serves its children and is not shown.
#pragma once

#include <optional>

#include "host/geometry/math.h"
#include "host/geometry/smart_objects.h"
#include "host/geometry/surface.h"

/// Also the position of a route position, a port, an axis or a coordinate system. For an
/// occurrence it is where its tree shows it.
Vec3 ES_ask_coordinates_of_point(Tag point);
/// A smart point stops following its parents. The point is logged for update.
void POINT_set_coordinates(Tag point, const Vec3& position);

Tag ES_create_point_in_part_condemn(Tag part, const Vec3& position);
/// `fraction` is a scalar that holds the normalised parameter.
Tag POINT_create_on_curve(Tag part, Tag curve, Tag fraction);
/// `u` and `v` are scalars.
Tag POINT_create_on_face(Tag part, Tag face, Tag u, Tag v);
/// The centre of an arc, a circular edge or a conic.
Tag POINT_create_at_centre(Tag part, Tag curve);
/// Two lines count as endless; other curves give the place where they come closest.
Tag POINT_create_at_intersection(Tag part, Tag first_curve, Tag second_curve);
/// At anything that has coordinates.
Tag POINT_create_at_object(Tag part, Tag object);
inline Tag PointCreateAtCsysOrigin(Tag part, Tag csys) {
  return POINT_create_at_object(part, csys);
}
/// `end` is 0 for the segment's start and 1 for its end.
Tag POINT_create_at_segment_end(Tag part, Tag segment, int end);
Tag POINT_create_offset(Tag part, Tag base_point, Tag offset);
/// A copy of `source` that follows it through the transformation `xform`, which may be null.
Tag POINT_create_extract(Tag part, Tag source, Tag xform,
                         UpdateOption option = UpdateOption::kWithModel);

struct POINT_on_curve_parms {
  Tag curve = kNullTag;
  double t = 0.0;  ///< normalised
};

struct POINT_at_segment_end_parms {
  Tag segment = kNullTag;
  int end = 0;
};

struct POINT_on_surface_parms {
  Tag face = kNullTag;
  FaceParameters parameters;
};

// Each answers nothing for a point that is made in another way.
std::optional<POINT_on_curve_parms> POINT_ask_on_curve_parms(Tag point);
std::optional<POINT_at_segment_end_parms> POINT_ask_at_segment_end_parms(Tag point);
std::optional<POINT_on_surface_parms> POINT_ask_on_surface_parms(Tag point);

inline bool POINT_is_on_surface(Tag point) { return POINT_ask_on_surface_parms(point).has_value(); }
inline bool POINT_is_extracted_point(Tag point) {
  return IP_ask_data_of_extract_so(point).has_value();
}
