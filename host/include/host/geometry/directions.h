// Directions, offsets along them, and axes.
#pragma once

#include "host/geometry/math.h"
#include "host/geometry/smart_objects.h"

/// A unit vector; also that of an axis, and a port's align vector. For an occurrence it is the one
/// its tree shows.
Vec3 DIRR_ask_direction(Tag direction);

/// Follows nothing. `origin` is only where it is drawn.
Tag DIRR_create_fixed(Tag part, const Vec3& origin, const Vec3& vector);
/// A fixed vector that is drawn at `point`, wherever that goes.
Tag DIRR_create_direction_based_on_point(Tag part, Tag point, const Vec3& vector);
Tag DIRR_create_between_points(Tag part, Tag from, Tag to);
/// Along a line, along the axis of an arc, or normal to the plane of a planar spline; or the same
/// for an edge.
Tag DIRR_create_from_curve(Tag part, Tag curve, Sense sense = Sense::kForward);
/// The tangent where `curve` is closest to `point`.
Tag DIRR_create_tangent(Tag part, Tag curve, Tag point, Sense sense = Sense::kForward);
/// The normal where `face` is closest to `point`.
Tag DIRR_create_face_normal(Tag part, Tag face, Tag point, Sense sense = Sense::kForward);
/// The normal of the face on which `point` was made, in the point's part.
Tag DIRR_create_on_surf_at_point(Tag point, Sense sense = Sense::kForward);
Tag DIRR_create_from_port_align(Tag part, Tag port, Sense sense = Sense::kForward);
/// `axis` is 0, 1 or 2 for X, Y or Z.
Tag DIRR_create_from_csys(Tag part, Tag csys, int axis);
Tag DIRR_create_cross_product(Tag part, Tag first, Tag second);
Tag DIRR_create_extract(Tag part, Tag source, Tag xform);

/// A new direction that always points the other way.
Tag DIRR_reverse_dirr(Tag part, Tag direction, UpdateOption option = UpdateOption::kWithModel);
/// Turns the direction round in place and logs it for update. A copy from another part refuses.
bool DIRR_flip_direction(Tag direction);

/// The displacement by the scalar `distance` along `direction`.
Tag OFFSET_create_along_direction(Tag part, Tag direction, Tag distance);
Vec3 OFFSET_ask_vector(Tag offset);

Tag AXIS_create(Tag part, Tag point, Tag direction);
Tag AXIS_create_extract(Tag part, Tag source, Tag xform);
/// Gives an axis other parents and logs it for update.
void AXIS_redefine(Tag axis, Tag point, Tag direction);

struct AxisDefinition {
  Tag point = kNullTag;
  Tag direction = kNullTag;
};

/// Nothing for an axis that is not made of a point and a direction.
std::optional<AxisDefinition> AXIS_ask_definition(Tag axis);
