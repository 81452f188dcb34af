// Handles and animations, kept as objects of the session.
#include "display/display_objects.h"

#include <memory>

#include "display/screen.h"
#include "host/geometry/curves.h"
#include "host/system/text.h"
#include "host/undo/undo.h"

using host::DisplayObject;

namespace {

// The shape is shared with the before-images, so that each undo mark of a spline that grows a
// point at a time costs a pointer rather than a copy of all its poles.
struct Animation : om::Stored<Animation, host::Overlay> {
  // Taken from the curve at creation. The first shape has it already; ANIM_OBJ_update_geometry
  // applies it to the shapes that come later.
  Transform placement;
  std::shared_ptr<const Curve> shape;

  std::string describe() const override { return "moving " + host::text_of(*shape); }
};

// Counts the DisplayObjectScope objects alive. Scopes may nest, and delete_strays acts only when
// the count is back at zero.
int open_scopes = 0;

// Destroys the handles and animations kept under the null tag, unless a scope is open and its
// owner still works with them.
void delete_strays(MarkId) {
  if (open_scopes == 0) om::destroy(om::objects_in<host::Overlay>(kNullTag));
}

// The constant exists for its initialiser: the comma expression registers delete_strays and then
// yields true.
const bool kWatchesUndo = (UNDO_KX_register_misc_cb({.after = delete_strays}).keep(), true);

}  // namespace

std::string DisplayObject::describe() const {
  const std::string position = text_of(geometry.position);
  if (attributes.kind == DisplayKind::kGroup) return "group of handles";
  if (attributes.kind == DisplayKind::kPolyline) {
    // Asks the geometry function again, so the text shows the present points even when the stored
    // geometry is behind. The other kinds are described from the stored geometry.
    const DisplayGeometry now = attributes.geometry ? attributes.geometry() : geometry;
    std::vector<std::string> points;
    for (const Vec3& point : now.points) points.push_back(text_of(point));
    return formatted("polyline %s in colour %d", joined(points, " - "), attributes.colour);
  }
  if (attributes.kind == DisplayKind::kLine) {
    return formatted("line %s - %s", position, text_of(geometry.position + geometry.vector));
  }
  switch (attributes.style) {
    case HandleStyle::kArrow:
      return formatted("arrow %s along %s", position, text_of(unit(geometry.vector)));
    case HandleStyle::kAttached:
      return "attached handle " + position;
    case HandleStyle::kOffset:
      return "offset handle " + position;
    default:
      return "handle " + position;
  }
}

DisplayObjectScope::DisplayObjectScope() { ++open_scopes; }
DisplayObjectScope::~DisplayObjectScope() { --open_scopes; }

Tag DISP_OBJ_create_object(DisplayAttributes attributes) {
  DisplayObject object;
  // Must come before the move below, which takes the function out of the parameter.
  if (attributes.geometry) object.geometry = attributes.geometry();
  object.attributes = std::move(attributes);
  return om::create(kNullTag, std::move(object));
}

const DisplayAttributes& DISP_OBJ_ask_object_attr(Tag object) {
  // Static, so that the reference returned for a tag that is no display object stays valid after
  // the call.
  static const DisplayAttributes kNoDisplayObject;
  const auto* stored = om::find<DisplayObject>(object);
  return stored ? stored->attributes : kNoDisplayObject;
}

DisplayGeometry DISP_OBJ_ask_object_geometry(Tag object) {
  return om::read<DisplayObject>(object).geometry;
}

// Goes by the links that DisplayObject declares, so a handle counts as a child through its parent
// or through its attributes.object.
Tags DISP_OBJ_ask_child_objects(Tag object) { return om::referrers<DisplayObject>(object); }

void DISP_OBJ_update_object_geometry(Tag object) {
  if (object == kNullTag) return;
  const auto& stored = om::read<DisplayObject>(object);
  if (stored.attributes.geometry) {
    const DisplayGeometry now = stored.attributes.geometry();
    // An edit is opened only for a real difference, so refreshing an unchanged tree edits nothing.
    // The children are visited either way, as their own functions may give something new.
    if (now != stored.geometry) om::edit<DisplayObject>(object)->geometry = now;
  }
  for (const Tag child : DISP_OBJ_ask_child_objects(object)) DISP_OBJ_update_object_geometry(child);
}

void DISP_OBJ_delete_objects(Tag object) { om::destroy(object); }
void DISP_OBJ_make_display_current() { host::display_changed(); }

Tag ANIM_OBJ_create(Tag curve) {
  Animation animation;
  animation.placement = host::resolve(curve).placement;
  // EVC_initialize gives the curve as placed, so the placement is not applied again here.
  animation.shape = std::make_shared<const Curve>(EVC_initialize(curve));
  return om::create(kNullTag, std::move(animation));
}

void ANIM_OBJ_update_geometry(Tag animation, Curve shape) {
  const auto edited = om::edit<Animation>(animation);
  // The new shape arrives without the placement. An identity placement lets it be moved in as it
  // is; otherwise a transformed curve is made. Either way a new shared curve replaces the old one,
  // which before-images may still hold.
  const Transform& placement = edited->placement;
  edited->shape = std::make_shared<const Curve>(
      placement == Transform{} ? std::move(shape) : shape.transformed(placement));
}

void ANIM_OBJ_delete(Tag animation) { om::destroy(animation); }
