// The align and rotation vectors of a port definition: set from picks, and cycled through the axes.
#include "parts/qualify/ports/port_vectors.h"

#include "host/display/redraw.h"
#include "host/part/entity_types.h"
#include "host/part/layers.h"
#include "host/routing/tolerance.h"
#include "parts/qualify/picked_geometry.h"
#include "parts/qualify/ports/port_origin.h"

using Record = route_port_definition_s;

namespace {

// Sets, removes and cycles the align and rotation vectors while keeping the rotation from lying
// along the align vector. Picks come in through set_align_from_direction and
// set_rotation_from_pick, and review_rotation puts the rotation right against the current origin
// and align vector. The cycle functions step through the axes of the origin's coordinate system if
// there is one and otherwise reverse the vector. Changes made by cycling go through
// turn_rotation_to, which keeps vector and rotation object in agreement.
bool is_direction(Tag object) { return RM_ask_entity_type(object) == EntityType::kDirection; }

bool lies_along_align(const Record& record, const Vec3& vector) {
  return are_parallel(vector, record.align, ROUTE_ask_length_tolerance());
}

// A direction gives its own vector. Any other object is aimed at from the origin, so a point at
// (5, 0, 3) seen from (2, 0, 3) gives (3, 0, 0), not yet of unit length.
Vec3 aim_of(const Record& record, Tag object) {
  return is_direction(object) ? DIRR_ask_direction(object)
                              : position_in_work(object) - record.origin;
}

// The first axis after `from` that lies across the align vector; nothing when `from` is no axis.
std::optional<Vec3> next_axis_across(const Record& record, const Matrix3& axes, const Vec3& from) {
  // With +X as both align vector and start, -X comes next and is skipped as parallel, and +Z is
  // returned. An axis and its reverse are neighbours in the cycle, so the loop skips two at most.
  std::optional<Vec3> axis = route_port_cycle_csys_axis(axes, from);
  while (axis && lies_along_align(record, *axis)) axis = route_port_cycle_csys_axis(axes, *axis);
  return axis;
}

// The update would turn the port back to a rotation object that could not turn with the vector.
void turn_rotation_to(Record& record, const Vec3& vector) {
  // An unchanged vector returns early, so its rotation object is kept.
  if (coincide(vector, record.rotation)) return;
  const bool is_reversal = coincide(vector, -record.rotation);
  // The flip is attempted only for an exact reversal. For any other turn, or when the flip fails,
  // the object is let go and the vector stands alone.
  if (!is_reversal || !DIRR_flip_direction(record.rotation_object))
    record.rotation_object = kNullTag;
  record.rotation = vector;
}

}  // namespace

void set_align_from_direction(Record& record, Tag direction) {
  // Tests align_defined before it is set below. The first align vector therefore leaves the
  // origin's derivation intact, and only a replacement clears it.
  if (record.align_defined) {
    record.derivation = {};
    record.origin_object = kNullTag;
  }
  record.align = DIRR_ask_direction(direction);
  record.direction_object = direction;
  record.align_given = record.align_defined = true;
}

void set_rotation_from_pick(Record& record, Tag picked, const PointSource& source) {
  if (!is_direction(picked)) {
    // Makes the picked point visible, even if it turns out below to give no vector.
    ES_write_blank_status(picked, false);
    DSS_REGEN_regen_object(picked);
  }
  // Keeps only the part at right angles to the align vector. With align (0, 0, 1) an aim of (3, 0,
  // 4) becomes (3, 0, 0) and is stored as (1, 0, 0).
  const Vec3 across = project_on_plane(aim_of(record, picked), record.align);
  if (is_zero(across, ROUTE_ask_length_tolerance())) return;

  record.rotation_object =
      is_direction(picked) ? picked : point_in_work_part(rt_qualify_rebuild_point(source, picked));
  record.rotation = unit(across);
  record.rotation_defined = record.rotation_given = true;
}

void remove_rotation(Record& record) {
  // The zero vector is also a mark: review_rotation proposes nothing while the rotation is zero,
  // so a removed vector does not come back.
  record.rotation = {};
  record.rotation_object = kNullTag;
  record.rotation_defined = record.rotation_given = false;
}

void review_rotation(Record& record) {
  // A vector that was removed, or that the dialog has never had, is not proposed.
  const std::optional<Matrix3> axes = origin_csys_axes(record);
  if (axes && !record.rotation_defined && !is_zero(record.rotation)) {
    // The search starts from the align vector, so an align vector that is none of the axes yields
    // no proposal.
    if (const std::optional<Vec3> proposal = next_axis_across(record, *axes, record.align)) {
      record.rotation = *proposal;
      record.rotation_object = kNullTag;
      record.rotation_defined = true;
    }
  }
  // Aims at the object afresh, because the origin or the align vector may have changed since the
  // rotation was stored.
  if (record.rotation_object != kNullTag &&
      lies_along_align(record, aim_of(record, record.rotation_object))) {
    remove_rotation(record);
  }
}

void cycle_align(Record& record) {
  const std::optional<Matrix3> axes = origin_csys_axes(record);
  if (!axes) {
    record.align = -record.align;
    return;
  }
  // An align vector that is none of the axes stays as it is.
  record.align = route_port_cycle_csys_axis(*axes, record.align).value_or(record.align);
  // The new align vector may run into the rotation. If align goes from -Z to +Y while the rotation
  // is +Y, the rotation skips -Y and moves on to +X.
  if (record.rotation_defined && lies_along_align(record, record.rotation)) {
    turn_rotation_to(record,
                     next_axis_across(record, *axes, record.rotation).value_or(record.rotation));
  }
}

void cycle_rotation(Record& record) {
  const std::optional<Matrix3> axes = origin_csys_axes(record);
  // A rotation the user gave is only reversed, never moved to another axis, even on a coordinate
  // system.
  if (!axes || record.rotation_given) return turn_rotation_to(record, -record.rotation);
  turn_rotation_to(record,
                   next_axis_across(record, *axes, record.rotation).value_or(record.rotation));
}
