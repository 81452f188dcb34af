// The stored classes of bodies, faces and edges.
#pragma once

#include "geometry/facets.h"
#include "host/geometry/surface.h"

namespace host {

struct Body : om::Stored<Body> {
  EntityType entity_type() const override { return EntityType::kSolid; }
  int subtype() const override { return kBodySubtype; }
  std::string describe() const override { return "body"; }
};

struct BodyMember : om::Object {
  EntityType entity_type() const override { return EntityType::kSolid; }
  // This link is what the search for the faces and edges of a body goes by.
  void links(om::Links& links) override { links.needs(body); }
  // Raises for a member that was removed.
  void require_geometry() const;

  Tag body = kNullTag;
  // Set instead of deleting the object, so that its tag stays valid for those who refer to it.
  bool removed = false;
};

struct Face : om::Stored<Face, BodyMember> {
  explicit Face(const Surface& surface) : surface{surface} {}
  int subtype() const override { return kFaceSubtype; }
  std::string describe() const override;

  Surface surface;
  bool normdir = true;
};

struct Edge : om::Stored<Edge, BodyMember>, Curved {
  int subtype() const override { return kEdgeSubtype; }
  void links(om::Links& links) override {
    // Without the call to the base, the edge would lose its link to the body and no longer be
    // listed among its edges.
    BodyMember::links(links);
    links.uses(faces);
  }
  Curve curve() const override {
    // Only the curve is refused for a removed edge; describe() reads the shape directly and still
    // works.
    require_geometry();
    return shape;
  }
  std::string describe() const override { return "edge " + text_of(shape); }

  Curve shape;
  Tags faces;
};

}  // namespace host
