// Display objects: handles that a command draws over the model for the user to pick and drag, and
// animations of a curve. They belong to no part, lie in the root part's coordinates, and are undone
// along with the model.
#pragma once

#include <functional>
#include <vector>

#include "host/geometry/evaluator.h"
#include "host/system/guard.h"
#include "host/system/tag.h"

// Held by a command that has display objects. Those that an undo brings back after it has ended are
// deleted again.
class DisplayObjectScope : Guard {
 public:
  DisplayObjectScope();
  ~DisplayObjectScope();
};

enum class DisplayOwner { kNone = 0, kCreatePath = 16 };
enum class DisplayKind { kGroup = 1, kHandle = 2, kSmartHandle = 3, kLine = 4, kPolyline = 5 };
enum class HandleStyle { kNone = 0, kBall = 4, kArrow = 9, kAttached = 57, kOffset = 61 };

struct DisplayGeometry {
  Vec3 position;
  Vec3 vector;               // of an arrow; of a line, from its position to its other end
  std::vector<Vec3> points;  // of a polyline, joined in this order

  bool operator==(const DisplayGeometry&) const = default;
};

struct DisplayAttributes {
  DisplayOwner owner = DisplayOwner::kNone;
  DisplayKind kind = DisplayKind::kGroup;
  HandleStyle style = HandleStyle::kNone;
  // It dies with these two.
  Tag parent = kNullTag;
  Tag object = kNullTag;  // of the model, which it stands for
  // Asked at its creation and at each update; a polyline's also whenever it is drawn, so that
  // it may follow the view. A group has none.
  std::function<DisplayGeometry()> geometry;
  int colour = 0;  // a palette index; 0 for the default
};

Tag DISP_OBJ_create_object(DisplayAttributes attributes);
// Those of no owner for anything that is no display object. They last until the object changes.
const DisplayAttributes& DISP_OBJ_ask_object_attr(Tag object);
DisplayGeometry DISP_OBJ_ask_object_geometry(Tag object);
// Oldest first.
Tags DISP_OBJ_ask_child_objects(Tag object);

// These two take in all that lies below the object, and pass over the null tag.
void DISP_OBJ_update_object_geometry(Tag object);
void DISP_OBJ_delete_objects(Tag object);

void DISP_OBJ_make_display_current();

// A moving copy of `curve`, in its colour and where it is shown; it may be an occurrence.
Tag ANIM_OBJ_create(Tag curve);
// `shape` is in the coordinates of the curve's own part.
void ANIM_OBJ_update_geometry(Tag animation, Curve shape);
// Passes over the null tag.
void ANIM_OBJ_delete(Tag animation);
