/*
 * Turns rubber-line and snap-point feedback into formatted text for host::record, keeping no state
 * of its own and changing no object.
 */
#include "host/display/cursor_feedback.h"

#include "geometry/facets.h"
#include "host/system/text.h"
#include "system/observation.h"

void OGP_line(const Vec3& from, const Vec3& to) {
  host::record(formatted("rubber line %s - %s", host::text_of(from), host::text_of(to)));
}

void INFER_show_control_pts_of_obj(Tag object, bool highlighted) {
  host::record(
      formatted("%s the snap points of %s", highlighted ? "highlight" : "show", om::label(object)));
}
