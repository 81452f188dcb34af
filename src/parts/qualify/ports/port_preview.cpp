// The temporary point and directions that show a port definition while its dialog is open.
#include "parts/qualify/ports/port_preview.h"

#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/journal/displayable_object.h"
#include "host/journal/geometry.h"
#include "host/part/context.h"

// Shows the record in the dialog's steps by clearing each step's list and filling it with the
// picked objects or with temporary ones made from the coordinates. Each call adds what it creates
// to made_ and deletes nothing, so log_for_deletion has to run at the end to remove it all.
void PortPreview::show() {
  show_origin();
  show_vector(kAlignStep, record_.align_defined, record_.align);
  show_vector(kRotationStep, record_.rotation_defined, record_.rotation);
}

void PortPreview::log_for_deletion() {
  // The exchange leaves made_ empty, so a second call logs nothing twice.
  UPDATE_log_entities_to_delete(std::exchange(made_, {}));
  record_.origin_marker = kNullTag;
}

void PortPreview::show_origin() {
  UI_STEPS_clear_sel_list(steps_, kOriginStep);
  UI_STEPS_add_object_to_sel_list(steps_, kOriginStep, record_.lines.first);
  UI_STEPS_add_object_to_sel_list(steps_, kOriginStep, record_.lines.second);
  if (!record_.origin_defined) return;

  Tag point = record_.point_object;
  // A point the record already holds is shown as it is and stays out of made_, or it would be
  // deleted with the temporary ones.
  if (point == kNullTag) {
    point = ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), record_.origin);
    made_.push_back(record_.origin_marker = point);
  }
  UI_STEPS_add_object_to_sel_list(steps_, kOriginStep, point);
}

void PortPreview::show_vector(PortStep step, bool is_defined, const Vec3& vector) {
  UI_STEPS_clear_sel_list(steps_, step);
  if (!is_defined) return;
  const Tag direction = journaled<VQOpen::DirectionCollection>().CreateDirection(
      CONTEXT_ask_work_part(), record_.origin, vector);
  made_.push_back(direction);
  journaled<VQOpen::DisplayableObject>().Unblank(direction);
  UI_STEPS_add_object_to_sel_list(steps_, step, direction);
}
