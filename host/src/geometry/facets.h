// What a stored object of any area inherits, beside its om::Stored<> base, to take part in geometry
// and in the update:
//
//   struct Segment : om::Stored<Segment>, Curved, Follower { ... };
#pragma once

#include <optional>

#include "host/geometry/evaluator.h"
#include "host/geometry/smart_objects.h"
#include "host/system/objects.h"

namespace host {

// Serves ES_ask_coordinates_of_point, and so can be the parent of a smart point.
struct Located {
  virtual ~Located() = default;
  virtual Vec3 location() const = 0;
};

// Serves DIRR_ask_direction, and so can be the parent of a smart direction.
struct Directed {
  virtual ~Directed() = default;
  virtual Vec3 direction() const = 0;
};

// Serves EVC_initialize.
struct Curved {
  virtual ~Curved() = default;
  virtual Curve curve() const = 0;
};

// A node of the update's graph: a child of the objects that its links() name. The two functions
// that may change the object are called inside an om::edit of it.
struct Follower {
  virtual ~Follower() = default;
  // Asked only about the targets of its links. Deny those that would close a loop.
  virtual bool follows(Tag /*target*/) const { return true; }
  // Recomputes the object, after all its parents. Raising leaves it out of date, unless the model
  // cannot hold it so.
  virtual void update() {}
  // False for an object that the model cannot keep out of date: its failure fails the update,
  // and the change that led to it is to be taken back.
  virtual bool may_be_out_of_date() const { return true; }
  // Called while `parent` is still alive. The object is then logged for update.
  virtual void lose_parent(Tag /*parent*/) {}
};

// Serves SO_ask_parms and its kin. By default it outlives a parent as a plain object.
struct Smart : Follower {
  virtual std::optional<SO_parms> parms() const = 0;
  virtual void drop_parms() = 0;
  virtual void set_update_option(UpdateOption) {}
  void lose_parent(Tag) override { drop_parms(); }
};

// An occurrence of a part or of an entity, which has the geometry of its prototype, moved. When the
// placement changes, log the occurrence for update.
struct Proxy : Follower {
  virtual Tag proxied() const = 0;
  // From the prototype's coordinates to those of the tree's root.
  virtual Transform placement() const = 0;
};

struct Placed {
  Tag prototype = kNullTag;
  Transform placement;
};

// What `object` stands for, and where; an object that is no occurrence stands for itself.
Placed resolve(Tag object);

// Whether what `object` stands for is Located, and so can be the parent of a smart point.
bool is_located(Tag object);

inline om::Position to_position(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 to_vec3(const om::Position& p) { return {p[0], p[1], p[2]}; }

// How transcripts spell them: (1, 0, 2.5), and line (0, 0, 0) - (100, 0, 0).
std::string text_of(const Vec3& v);
std::string text_of(const Curve& curve);

// kLine, kArc or kSpline.
EntityType entity_type_of(const Curve& curve);

}  // namespace host
