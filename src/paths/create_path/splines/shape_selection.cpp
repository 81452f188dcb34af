// The Shape page's graphics selection: adopting a segment, picking points and directions.
#include "paths/create_path/splines/shape_selection.h"

#include <algorithm>

#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/corners.h"
#include "host/routing/segments.h"
#include "paths/create_path/filters.h"
#include "paths/create_path/splines/adoption.h"
#include "paths/create_path/splines/dragging.h"
#include "paths/create_path/splines/extensions.h"
#include "paths/create_path/splines/point_display.h"
#include "paths/create_path/splines/shape_edits.h"
#include "paths/create_path/splines/shape_page.h"
#include "paths/create_path/splines/spline_data.h"

namespace create_path {
namespace {

using namespace KXS::Routing;

// One segment with a corner is enough, and the segments that meet at the point include the one
// being tested.
bool touches_corner(Tag rcp) {
  return std::ranges::any_of(GetReferencingSegments(rcp), ROUTE_ask_segment_corner);
}

// A bend holds its own arc and the legs on either side straight.
bool can_be_adopted(Tag segment) {
  if (IsTerminalSegment(segment) || !is_in_work_occurrence(segment)) return false;
  const auto [start, end] = ES_ROUTE_ask_segment_end_objs(segment);
  return !touches_corner(start) && !touches_corner(end);
}

// The filter is strict only about selecting. Deselecting and dragging pass for anything without a
// blocking miter, so that on_selection gets to see them.
bool is_pickable(const Session& session, const SelectionCandidate& candidate) {
  const Tag object = candidate.object;
  if (has_blocking_miter(object)) return false;
  if (!is_select(candidate.reason)) return true;
  return IsSegment(object) ? can_be_adopted(object)
                           : CP_is_handle_of_adopted_spline(session, object);
}

void on_selection(Session& session, const SelectionEvent& event) {
  ShapeData& shape = session.shape;
  if (is_select(event.reason) && IsSegment(event.object)) {
    // The selected point and the list belong to the spline adopted before, so both are cleared
    // before the new segment is taken. The pick may be an occurrence, while adoption works on its
    // prototype.
    shape.selected_point = kNullTag;
    SEL_free_list(session.selection.list);
    CP_adopt_segment(session, OCC_ask_prototype_of_occ(event.object));
  } else if (is_select(event.reason)) {
    CP_select_definition_point(session, event.object);
  } else if (is_deselect(event.reason)) {
    // Deselecting the handle of some other point leaves the present selection alone.
    if (CP_ask_point_of_handle(event.object) == shape.selected_point)
      shape.selected_point = kNullTag;
  } else if (shape.spline) {
    CP_drag(session, event);
  }
}

// Declared ahead because the two functions call each other: each pick starts the wait for the next
// one.
void start_point_selection(Session& session);

// The tools hand on every display handle picked; only those of definition points mean anything
// here, and the others are neither points nor directions.
bool is_other_handle(Tag picked) {
  return RM_ask_entity_type(picked) == EntityType::kDisplayHandle &&
         !CP_ask_point_of_handle(picked);
}

// A handle selects its definition point, even in Edit Position, where any other pick supplies the
// new place. The tool is stopped first and started again at the end, whichever way the pick went.
void on_point_picked(Session& session, Tag picked) {
  session.shape_points.deactivate();
  if (CP_ask_point_of_handle(picked)) {
    CP_select_definition_point(session, picked);
  } else if (!is_other_handle(picked)) {
    // Replacing a point erases all the handles, so the list must let go of the selected one
    // beforehand.
    if (session.shape.mode == ShapeMode::kEditPosition) SEL_free_list(session.selection.list);
    CP_use_shape_point(session, point_from(session.shape_points, picked));
  }
  start_point_selection(session);
}

void start_point_selection(Session& session) {
  PointTool& tool = session.shape_points;
  if (!tool.activate(kAddPointsCue, [&session](Tag picked) { on_point_picked(session, picked); })) {
    tool.deactivate();
  }
}

void on_direction_picked(Session& session, Tag picked) {
  UI_DIRR_deactivate_selection(session.directions);
  if (CP_ask_point_of_handle(picked)) {
    CP_select_definition_point(session, picked);
  } else if (!is_other_handle(picked)) {
    CP_choose_extension_direction(session, picked);
  }
  // The refresh sets the selection up again, which also makes the direction tool ready for another
  // pick.
  CP_shape_page_refresh(session);
}

// A method that gives its direction at once has nothing to pick.
void start_direction_selection(Session& session) {
  DirectionTool& tool = session.directions;
  // Falls back to inferring, so that the tool has something to wait for and the user can still
  // pick.
  if (is_work_axis(tool.method()) || tool.method() == DirectionMethod::kConstructor) {
    tool.set_method(DirectionMethod::kInferred);
  }
  if (tool.activate(kExtensionCue,
                    [&session](Tag picked) { on_direction_picked(session, picked); }))
    return;
  UI_DIRR_deactivate_selection(tool);
  // When the tool does not take up picking, the dialog ends with the response of the direction
  // item, as if the user had chosen that item.
  mtEndDialog(session.dialog, response_of(kExtensionDirection));
}

}  // namespace

bool CP_is_handle_of_adopted_spline(const Session& session, Tag object) {
  const ShapeOperation operation = session.shape.operation;
  // Length and slack apply to the whole spline, so no handle can be picked during those
  // operations.
  if (operation != ShapeOperation::kEditPoints && operation != ShapeOperation::kDeletePoints)
    return false;
  return session.shape.spline &&
         std::ranges::count(session.record.spline_data.points, CP_ask_point_of_handle(object),
                            &DefinitionPoint::point);
}

void CP_select_definition_point(Session& session, Tag handle) {
  // The list holds one handle at most, so the previous one goes before this one is added.
  SEL_free_list(session.selection.list);
  SEL_add_to_list(session.selection.list, handle);
  SEL_highlight_single(handle);
  // Has to precede the next two calls, which work from the selected point.
  session.shape.selected_point = CP_ask_point_of_handle(handle);
  CP_show_extension(session.shape, CP_selected_point(session)->extension);
  CP_offer_point_edits(session);
}

void CP_set_up_shape_selection(Session& session) {
  GraphicsSelection& selection = session.selection;
  SEL_set_defaults(
      selection, Gestures::kSingle,
      [&session](SelectionCandidate& candidate) { return is_pickable(session, candidate); },
      [&session](const SelectionEvent& event) { on_selection(session, event); });
  // Both tools are stopped whatever the mode, so one left over from the previous mode cannot take
  // the next pick. At most one is started again below.
  session.shape_points.deactivate();
  UI_DIRR_deactivate_selection(session.directions);
  if (!session.record.allows_splines()) return;

  using enum EntityType;
  SEL_enable_rm_types(selection.mask, {kLine, kArc, kSpline, kDisplayHandle, kComponent});
  const ShapeData& shape = session.shape;
  // Without a spline, or outside Edit Points, plain selection is enough: it adopts a segment or
  // picks a handle to delete.
  if (!shape.spline || shape.operation != ShapeOperation::kEditPoints) return;
  CP_allow_dragging(session, selection);
  if (shape.mode == ShapeMode::kEditExtensions) {
    // Dragging stays possible in all modes of Edit Points; the tool is added to it. Move Points
    // has no use for one.
    start_direction_selection(session);
  } else if (shape.mode != ShapeMode::kMovePoints) {
    start_point_selection(session);
  }
}

}  // namespace create_path
