// Bodies, faces and edges. A body is a bag of faces and edges; nothing is joined or cut.
// An edge is evaluated as a curve. An occurrence lies where its tree shows it.
#pragma once

#include <vector>

#include "host/geometry/evaluator.h"
#include "host/geometry/surface.h"
#include "host/system/tag.h"

/// The modelling kernel's classes of geometry.
enum class KernelClass {
  kVertex = 2001,
  kPoint = 2500,
  kLine = 3001,
  kCircle = 3002,
  kEllipse = 3003,
  kIntersectionCurve = 3004,
  kSpline = 3006,
  kPlane = 4001,
  kCylinder = 4002,
};

Tag PX_create_body(Tag part);

/// From the origin of `frame` along its axes. The faces are, in this order, those that look along
/// -X, +X, -Y, +Y, -Z and +Z; the edges run along X, then along Y, then along Z, four each.
Tag PX_create_block(Tag part, const Transform& frame, const Vec3& size);
/// From the origin of `frame` along Z. The faces are bottom, top and side; the edges bottom and
/// top.
Tag PX_create_cylinder(Tag part, const Transform& frame, double radius, double height);

/// Moves every face and edge, and logs them for update.
void PX_transform_body(Tag body, const Transform& transform);
/// What a change of the model does to a face or an edge that it swallows: the object stays for
/// those that refer to it, but has no geometry any more.
void PX_remove_entity(Tag face_or_edge);
/// False for a face or an edge that was removed; true for any other object.
bool PX_entity_exists(Tag object);

bool PX_is_body(Tag object);
bool PX_is_face(Tag object);
bool PX_is_edge(Tag object);

// Of an occurrence, these answer with prototypes.
std::vector<Tag> PX_body_ask_faces(Tag body);
std::vector<Tag> PX_body_ask_edges(Tag body);
Tag PX_face_ask_body_sm(Tag face);
Tag PX_edge_ask_body_sm(Tag edge);
std::vector<Tag> PX_face_ask_edges_sm(Tag face);
std::vector<Tag> PX_edge_ask_faces(Tag edge);

KernelClass PX_face_ask_type(Tag face);
KernelClass PX_edge_ask_type(Tag edge);

Surface PX_face_ask_surface(Tag face);
/// False when the face looks the other way than its surface's normal.
bool PX_face_ask_normdir(Tag face);
/// The point, and the normal as the face looks; by default at the face's midpoint.
SurfacePoint PX_face_evaluate(Tag face, FaceParameters parameters = {});
/// Those of the foot of `point`, which may lie off the face.
FaceParameters CONSTRAINT_ask_face_parms_at_point(Tag face, const Vec3& point);
