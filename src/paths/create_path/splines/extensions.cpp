// The extensions of a spline's definition points: their directions, lengths and senses.
#include "paths/create_path/splines/extensions.h"

#include "host/geometry/directions.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/geometry/references.h"
#include "host/geometry/scalars.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/routing/offset_points.h"
#include "host/routing/ports.h"
#include "host/routing/tolerance.h"
#include "paths/create_path/points.h"
#include "paths/create_path/splines/spline_data.h"

namespace create_path {
namespace {

using KXS::Routing::IsFixturePort;
using KXS::Routing::IsStockPort;

// A port outside the work part is followed where it is shown, and the result brought in.
Tag direction_along(Tag port, Sense sense) {
  const Tag part = CONTEXT_ask_work_part();
  if (const Tag own = ROUTE_extract_port(port))
    return DIRR_create_from_port_align(part, own, sense);
  const Tag xform = XFORM_assy_context_parms_create(part, CONTEXT_ask_work_occ(), kNullTag,
                                                    UpdateOption::kAfterParents);
  return DIRR_create_extract(part, DIRR_create_from_port_align(part, port, sense), xform);
}

// A spline passes through a fixture, so that has an extension on either side.
void take_lengths_of_port(Tag port, SplineExtension& extension) {
  const Tag part = CONTEXT_ask_work_part();
  // For a port that is not a fixture the back scalar is left as it was, not cleared.
  extension.forward = SCALAR_create_port_extension(part, port, ExtensionSide::kForward);
  if (IsFixturePort(port))
    extension.back = SCALAR_create_port_extension(part, port, ExtensionSide::kBack);
}

bool runs_against(Tag spline, Tag point, const Vec3& vector) {
  return ROUTE_reverse_add_dir(spline, ES_ask_coordinates_of_point(point), vector);
}

// True when the direction of an end point has been turned against the port there.
bool opposes_port(const DefinitionPoint& end) {
  const Tag direction = end.extension.direction;
  // The port at the point itself has priority; the one the direction was made from is the
  // fallback.
  Tag port = CP_ask_port_of_point(end.point);
  if (!port) port = ROUTE_ask_port_of_direction(direction);
  // A stock port counts in any case, another port only if the direction derives from it. Otherwise
  // the two are unrelated and comparing them would say nothing.
  if (!port || (!IsStockPort(port) && !ROUTE_is_descendent_of_parent(port, direction)))
    return false;
  return !coincide(shown_direction(direction), shown_direction(port), ROUTE_ask_length_tolerance());
}

bool has_length(Tag scalar) {
  // A null scalar, a negative value and one within tolerance all count as no length.
  return scalar && SCALAR_ask_double(scalar) > ROUTE_ask_length_tolerance();
}

// The new side has a length only at a port, which is then the port's.
void move_to_other_side(Tag point, Tag& from, CheckedText& from_text, Tag& to,
                        CheckedText& to_text) {
  const Tag port = CP_ask_port_of_point(point);
  // The old length is not carried across. With 25 forward at a point without a port, both fields
  // end at 0; at a fixture whose own extension is 10, the new side gets 10.
  double length = port && !IsStockPort(port) ? ROUTE_ask_port_extension_length(port) : 0.0;
  if (length > ROUTE_ask_length_tolerance()) {
    to = SCALAR_create_double(CONTEXT_ask_work_part(), length, ScalarDimension::kLength);
  } else {
    length = 0.0;
  }
  // The tag is nulled in the same step, so that the extension does not keep a scalar that is due
  // for deletion.
  UPDATE_log_entity_to_delete(std::exchange(from, kNullTag));
  from_text = CP_text_of(0.0);
  to_text = CP_text_of(length);
}

void swap_sides(ShapeData& shape, DefinitionPoint& defined) {
  // Bound by reference, so the changes below go straight into the definition point.
  auto& [direction, forward, back] = defined.extension;
  // With a length on both sides or on neither, nothing moves and only the direction is reversed.
  if (has_length(forward) && !has_length(back)) {
    move_to_other_side(defined.point, forward, shape.forward_extension, back, shape.back_extension);
  } else if (has_length(back) && !has_length(forward)) {
    move_to_other_side(defined.point, back, shape.back_extension, forward, shape.forward_extension);
  }
}

void write_length(Tag& scalar, CheckedText& field, bool is_editable) {
  if (!is_editable) field = CP_text_of(0.0);
  // A value below minus the tolerance is not written, and the scalar keeps what it had. Zero is
  // written, which is how a side that may not be edited loses its length.
  if (CP_value_of(field.text) > -ROUTE_ask_length_tolerance())
    scalar = CP_write_scalar(scalar, field.text);
}

}  // namespace

void CP_take_port_extension(Tag spline, DefinitionPoint& defined) {
  const Tag port = CP_ask_port_of_point(defined.point);
  if (!port) return;
  // A direction already there is kept, and only the lengths are taken from the port. Of new
  // directions, only a fixture's may need turning, since a spline can run through it either way.
  if (!defined.extension.direction) {
    const bool is_reversed =
        IsFixturePort(port) &&
        runs_against(spline, defined.point, KXS::Routing::GetAlignVectorInContext(port));
    defined.extension.direction =
        direction_along(port, is_reversed ? Sense::kReversed : Sense::kForward);
  }
  take_lengths_of_port(port, defined.extension);
}

Tag CP_reversed(Tag direction) {
  const std::optional<SO_parms> parms = SO_ask_parms(direction);
  // A direction that can be flipped keeps its tag; otherwise a new one is made. Callers must
  // therefore go on with the returned tag, not the one they passed.
  if (parms && DIRR_flip_direction(direction)) return direction;
  return DIRR_reverse_dirr(CONTEXT_ask_work_part(), direction,
                           parms ? parms->option : UpdateOption::kWithModel);
}

void CP_break_dependency(Tag spline, Tag object) {
  // The object is about to help define the spline. If it also followed from the spline, each would
  // depend on the other, so its parameters are removed and it stays as it is.
  if (SO_is_so(object) && ROUTE_is_descendent_of_parent(spline, object)) SO_delete_parms(object);
}

ExtensionSides CP_editable_sides(Session& session) {
  const DefinitionPoint* selected = CP_selected_point(session);
  if (!selected || !selected->extension.direction) return {};
  const auto& points = session.record.spline_data.points;
  const bool is_first = selected == &points.front();
  const bool is_end = is_first || selected == &points.back();
  // An inner point has the spline on both sides, so both lengths count. Only an end point in Edit
  // Extensions is held to one side.
  if (!is_end || session.shape.mode != ShapeMode::kEditExtensions) return {true, true};
  // An unturned direction leaves forward editable at the first point (true != false) and back at
  // the last (false != false). Turning it against the port swaps the two.
  const bool keeps_forward = is_first != opposes_port(*selected);
  return {.forward = keeps_forward, .back = !keeps_forward};
}

void CP_choose_extension_direction(Session& session, Tag direction) {
  DefinitionPoint* selected = CP_selected_point(session);
  if (!selected) return;
  const Tag spline = session.shape.spline;
  CP_break_dependency(spline, direction);

  const Tag port = ROUTE_ask_port_of_direction(direction);
  // A port that is not a fixture has its direction kept at the first point and turned at any
  // other. For a fixture, or a direction without a port, the run of the spline at the point
  // decides.
  const bool must_turn = port && !IsFixturePort(port)
                             ? selected != &session.record.spline_data.points.front()
                             : runs_against(spline, selected->point, DIRR_ask_direction(direction));
  if (port) {
    take_lengths_of_port(port, selected->extension);
    CP_show_extension(session.shape, selected->extension);
  }
  UPDATE_log_entity_to_update(selected->extension.direction);
  // Changes only the record; the spline gets the direction when CP_apply_extension passes the
  // extension on.
  selected->extension.direction = must_turn ? CP_reversed(direction) : direction;
}

void CP_set_extension_direction(Session& session, Tag direction) {
  const DefinitionPoint* selected = CP_selected_point(session);
  if (!selected) return;
  CP_set_undo_mark(session);
  CP_break_dependency(session.shape.spline, direction);
  // Takes the direction just as given, without turning it, and keeps both lengths.
  CP_adopted_parms(session).SetExtension(
      selected->point, {direction, selected->extension.forward, selected->extension.back});
  CP_update_and_check(session);
}

void CP_reverse_extension(Session& session) {
  DefinitionPoint* selected = CP_selected_point(session);
  if (!selected || !selected->extension.direction) return;
  // Set before the reversal, because CP_reversed may flip the existing direction in place.
  CP_set_undo_mark(session);
  selected->extension.direction = CP_reversed(selected->extension.direction);
  swap_sides(session.shape, *selected);
  CP_adopted_parms(session).SetExtension(selected->point, selected->extension);
  CP_update_and_check(session);
}

void CP_apply_extension(Session& session) {
  const DefinitionPoint* selected = CP_selected_point(session);
  if (!selected || !selected->extension.direction) return;
  const ExtensionSides editable = CP_editable_sides(session);
  // Works on a copy, so the record's own extension is not overwritten here.
  SplineExtension extension = selected->extension;
  write_length(extension.forward, session.shape.forward_extension, editable.forward);
  write_length(extension.back, session.shape.back_extension, editable.back);
  CP_adopted_parms(session).SetExtension(selected->point, extension);
  CP_update_and_check(session);
}

void CP_delete_extension(Session& session) {
  const Tag point = session.shape.selected_point;
  // The tags come from the spline's parameters, not from the record. Without a direction there is
  // no extension to delete.
  const auto [direction, forward, back] = CP_adopted_parms(session).AskExtension(point);
  if (!direction) return;
  for (const Tag object : {direction, forward, back}) {
    // A direction or length that something besides this spline refers to must survive, so it is
    // only logged for update.
    const bool is_shared = ROUTE_is_object_referenced_by_others(object, session.shape.spline);
    (is_shared ? UPDATE_log_entity_to_update : UPDATE_log_entity_to_delete)(object);
  }
  CP_adopted_parms(session).SetExtension(point, {});
}

}  // namespace create_path
