// Bodies as bags of faces and edges, and the two primitives.
#include "geometry/solids.h"

#include <array>
#include <span>

#include "geometry/errors.h"
#include "host/geometry/solids.h"
#include "host/geometry/update.h"

using host::Body;
using host::BodyMember;
using host::Edge;
using host::Face;

namespace {

constexpr int kAxes = 3;

template <class T>
const T& read_prototype(Tag object) {
  return om::read<T>(host::resolve(object).prototype);
}

template <class T>
bool prototype_is(Tag object) {
  return om::is_a<T>(host::resolve(object).prototype);
}

// Removal only marks a face or edge, so the marked ones still turn up among the referrers and are
// filtered out here.
Tags existing(Tags members) {
  std::erase_if(members, [](Tag member) { return !PX_entity_exists(member); });
  return members;
}

template <class T>
Tags members_of(Tag owner) {
  // An owner keeps no list of its members; they are found by their links to it. The same search
  // therefore gives the faces or edges of a body and the edges of a face.
  return existing(om::referrers<T>(host::resolve(owner).prototype));
}

// The two axes at right angles to `axis`, in right-handed order.
std::pair<int, int> other_axes(int axis) { return {(axis + 1) % kAxes, (axis + 2) % kAxes}; }

// Without `normdir` the face looks the other way than its surface's normal.
Tag add_face(Tag body, const Surface& surface, bool normdir = true) {
  Face face{surface};
  face.body = body;
  face.normdir = normdir;
  return om::create(om::read<Body>(body).part(), face);
}

// `faces` are those that meet in the edge.
Tag add_edge(Tag body, const Curve& shape, std::span<const Tag> faces) {
  Edge edge;
  edge.body = body;
  edge.shape = shape;
  edge.faces.assign(faces.begin(), faces.end());
  return om::create(om::read<Body>(body).part(), std::move(edge));
}

// By axis, then the near face and the far one.
using BlockFaces = std::array<std::array<Tag, 2>, kAxes>;

// Both faces across an axis get a plane whose normal points along that axis, so the near one is
// added with normdir false to look outwards. For a size of (2, 4, 6) and axis 2, the rectangles
// measure 2 by 4 and their centres are (1, 2, 0) and (1, 2, 6).
BlockFaces add_block_faces(Tag body, const Transform& frame, const Vec3& size) {
  BlockFaces faces{};
  for (int axis = 0; axis < kAxes; ++axis) {
    const auto [u, v] = other_axes(axis);
    for (const int side : {0, 1}) {
      Vec3 centre = size / 2.0;
      centre[axis] = side * size[axis];
      const Transform plane{frame.point(centre), {frame.axes[u], frame.axes[v], frame.axes[axis]}};
      faces[axis][side] = add_face(body, Surface::rectangle(plane, size[u], size[v]), side == 1);
    }
  }
  return faces;
}

// Makes the four edges parallel to each axis, twelve in all, each between one face across u and
// one across v. For a size of (2, 4, 6), axis 0, u_side 1 and v_side 0, the edge runs from (0, 4,
// 0) to (2, 4, 0), where faces[1][1] and faces[2][0] meet.
void add_block_edges(Tag body, const Transform& frame, const Vec3& size, const BlockFaces& faces) {
  for (int axis = 0; axis < kAxes; ++axis) {
    const auto [u, v] = other_axes(axis);
    for (const int v_side : {0, 1}) {
      for (const int u_side : {0, 1}) {
        // The coordinate along the axis is not set, so the edge relies on a new Vec3 being zero.
        Vec3 start;
        start[u] = u_side * size[u];
        start[v] = v_side * size[v];
        Vec3 end = start;
        end[axis] = size[axis];
        add_edge(body, LineShape{frame.point(start), frame.point(end)},
                 std::array{faces[u][u_side], faces[v][v_side]});
      }
    }
  }
}

}  // namespace

void BodyMember::require_geometry() const {
  host::require_geometry(!removed, "The face or edge no longer exists");
}

std::string Face::describe() const {
  if (surface.is_planar()) return "planar face at " + text_of(surface.frame().origin);
  return "cylindrical face from " + text_of(surface.frame().origin);
}

Tag PX_create_body(Tag part) { return om::create(part, Body{}); }

Tag PX_create_block(Tag part, const Transform& frame, const Vec3& size) {
  // Checked before the body is created, so a flat, negative or infinite size leaves nothing behind
  // in the part.
  host::require_geometry(std::min({size.x, size.y, size.z}) > kZeroLength && is_finite(size),
                         "A block must have a size");
  const Tag body = PX_create_body(part);
  // The faces are made first, since the edges store their tags.
  add_block_edges(body, frame, size, add_block_faces(body, frame, size));
  return body;
}

Tag PX_create_cylinder(Tag part, const Transform& frame, double radius, double height) {
  // Made before the body, so if this raises there is no half-built body.
  const Surface mantle = Surface::cylinder(frame, radius, height);
  // The translation is on the right, so it runs along the z axis of the frame itself, however the
  // frame is turned.
  const Transform top_frame = frame * Transform::translation(height * kZAxis);
  const Tag body = PX_create_body(part);
  // The disc shares the frame of the cylinder, whose z axis points into the body here, so the face
  // looks the other way.
  const Tag bottom = add_face(body, Surface::disc(frame, radius), false);
  const Tag top = add_face(body, Surface::disc(top_frame, radius));
  const Tag side = add_face(body, mantle);
  // The side meets the bottom and the top in one full circle each; no edge is made along its
  // height.
  add_edge(body, ArcShape{frame, radius}, std::array{bottom, side});
  add_edge(body, ArcShape{top_frame, radius}, std::array{top, side});
  return body;
}

// The body holds no geometry of its own, so its faces and edges are moved one by one and each is
// logged. Removed ones are not listed and keep their old shape.
void PX_transform_body(Tag body, const Transform& transform) {
  for (const Tag tag : PX_body_ask_faces(body)) {
    const auto face = om::edit<Face>(tag);
    face->surface = face->surface.transformed(transform);
    UPDATE_log_entity_to_update(tag);
  }
  for (const Tag tag : PX_body_ask_edges(body)) {
    const auto edge = om::edit<Edge>(tag);
    edge->shape = edge->shape.transformed(transform);
    UPDATE_log_entity_to_update(tag);
  }
}

// The object and its tag stay, marked as removed, so links to it still lead somewhere. From then
// on it is left out of the lists, and asking for its geometry raises.
void PX_remove_entity(Tag face_or_edge) {
  om::edit<BodyMember>(face_or_edge)->removed = true;
  UPDATE_log_entity_to_update(face_or_edge);
}

// Only a face or edge can be marked as removed; any other object, such as a body, counts as
// existing.
bool PX_entity_exists(Tag object) {
  const auto* member = om::find<BodyMember>(host::resolve(object).prototype);
  return !member || !member->removed;
}

bool PX_is_body(Tag object) { return prototype_is<Body>(object); }
bool PX_is_face(Tag object) { return prototype_is<Face>(object); }
bool PX_is_edge(Tag object) { return prototype_is<Edge>(object); }

Tags PX_body_ask_faces(Tag body) { return members_of<Face>(body); }
Tags PX_body_ask_edges(Tag body) { return members_of<Edge>(body); }
Tag PX_face_ask_body_sm(Tag face) { return read_prototype<Face>(face).body; }
Tag PX_edge_ask_body_sm(Tag edge) { return read_prototype<Edge>(edge).body; }
Tags PX_face_ask_edges_sm(Tag face) { return members_of<Edge>(face); }
// Read from the list stored in the edge, in the order given at its creation, less the faces
// removed since.
Tags PX_edge_ask_faces(Tag edge) { return existing(read_prototype<Edge>(edge).faces); }

KernelClass PX_face_ask_type(Tag face) {
  return read_prototype<Face>(face).surface.is_planar() ? KernelClass::kPlane
                                                        : KernelClass::kCylinder;
}

KernelClass PX_edge_ask_type(Tag edge) {
  const Curve& shape = read_prototype<Edge>(edge).shape;
  if (shape.line()) return KernelClass::kLine;
  // A curve that is neither a line nor an arc is reported as a spline.
  return shape.arc() ? KernelClass::kCircle : KernelClass::kSpline;
}

// Gives the surface where the occurrence is placed, and raises if the face was removed. Evaluating
// and projecting go through here, so they do the same.
Surface PX_face_ask_surface(Tag face) {
  const auto [prototype, placement] = host::resolve(face);
  const Face& stored = om::read<Face>(prototype);
  stored.require_geometry();
  return stored.surface.transformed(placement);
}

bool PX_face_ask_normdir(Tag face) { return read_prototype<Face>(face).normdir; }

SurfacePoint PX_face_evaluate(Tag face, FaceParameters parameters) {
  SurfacePoint place = PX_face_ask_surface(face).at(parameters);
  // Turns the normal to the side the face looks to: the near face of a block across its z axis has
  // a surface normal along +z, and gets -z.
  if (!PX_face_ask_normdir(face)) place.normal = -place.normal;
  return place;
}

// The point must be in the same coordinates as the placed face, which for an occurrence are not
// those of its prototype.
FaceParameters CONSTRAINT_ask_face_parms_at_point(Tag face, const Vec3& point) {
  return PX_face_ask_surface(face).project(point).parameters;
}
