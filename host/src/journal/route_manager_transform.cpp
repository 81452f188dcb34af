// The route manager's moving, copying, merging and deleting of routing objects.
#include "host/geometry/update.h"
#include "host/journal/route_manager.h"
#include "host/routing/transform_path.h"
#include "journal/call_text.h"

namespace VQOpen::Routing {

// Moves the objects, or copies them when copy is set, and returns the tags the transform function
// gives back. The stocks are journaled in full, unlike the objects. Two axes of the rotation are
// enough for the journal, since the third axis of a rotation follows from the other two.
Tags RouteManager::TransformObjects(Tag part, bool only_listed_stock, const Tags& stocks,
                                    const Tags& objects, const Vec3& translation,
                                    const Matrix3& rotation, bool copy) const {
  // A long selection would swamp the journal, so it is counted.
  note(host::journal_call("TransformObjects", part, only_listed_stock, stocks,
                          formatted("%zu objects", objects.size()), translation, rotation.x,
                          rotation.y, copy));
  return ROUTE_transform_objects(part, only_listed_stock, stocks, objects,
                                 Transform{translation, rotation}, copy);
}

void RouteManager::MergeDuplicateRcps(Tag part, const Tags& group, double tolerance) const {
  note(host::journal_call("MergeDuplicateRcps", part, group, tolerance));
  ROUTE_merge_rcps(part, group, tolerance);
}

void RouteManager::DeleteObjects(Tag part, const Tags& objects) const {
  note(host::journal_call("DeleteObjects", part, objects));
  // Logging marks the objects, and the update that follows carries out the deletion. The update is
  // not limited to this list: changes logged earlier and still waiting are processed with it.
  UPDATE_log_entities_to_delete(objects);
  UPDATE_do_update();
}

}  // namespace VQOpen::Routing
