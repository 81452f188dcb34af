// What a point from the Simple page's toolbar or from the point constructor adds to the path.
#include "paths/create_path/point_input.h"

#include "host/geometry/points.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/control_points.h"
#include "paths/create_path/axis_parallel.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/simple_page.h"
#include "paths/create_path/simple_selection.h"
#include "paths/create_path/splines/simple_spline.h"

namespace create_path {
namespace {

// A point comes in by two ways: a toolbar pick goes to on_point_picked, and the constructor
// reopens in a loop until the user leaves it. Both pass on a GivenPoint, which ends as a spline
// point or as the next control point of the path. They share one point tool, so it is switched off
// before a pick is handled or the constructor opens, and a handled pick switches it on again.
// These two states lie outside the session, so each mode finds its constructor as it was left,
// even in a later run.
PointConstructorState specify_points_constructor;
PointConstructorState axis_parallel_constructor;

// The undo mark precedes the copying of a point from another part, so an undo takes back the copy
// as well. A control point is taken as it is, with no second one made on it.
void add_point(Session& session, const GivenPoint& given, bool may_offset) {
  CP_set_undo_mark(session);
  CP_mark_logical_part();
  const bool splines = session.settings.generate_splines;
  if (KXS::Routing::IsControlPoint(given.tag)) {
    const PlacedRcp placed = rcp_in_work_part(given.tag);
    if (splines) return CP_add_simple_spline_point(session, {placed.rcp}, may_offset);
    return CP_continue_path(session, placed);
  }
  const GivenPoint point = CP_bring_into_work_part(given);
  if (splines) return CP_add_simple_spline_point(session, point, may_offset);
  CP_continue_path(session, CP_create_rcp_on_point(session, point));
}

void add_constructed_point(Session& session, const GivenPoint& given) {
  add_point(session, given, /*may_offset=*/false);
}

void on_point_picked(Session& session, Tag picked) {
  session.simple_points.deactivate();
  // A pick on a display handle adds nothing, but selection still starts again below.
  if (RM_ask_entity_type(picked) != EntityType::kDisplayHandle) {
    add_point(session, point_from(session.simple_points, picked), /*may_offset=*/true);
    CP_update_sensitivities(session);
  }
  CP_start_point_selection(session);
}

void add_axis_parallel_point(Session& session, const GivenPoint& target) {
  CP_set_undo_mark(session);
  // The target gives just its shown position. It is read here, before a temporary target is
  // deleted.
  const Positions positions = CP_axis_parallel_positions(session, shown_position(target.tag));
  CP_continue_path(session, rcp_at(positions.front()));
  if (target.is_temporary) delete_without_update(target.tag);
}

void construct_until_done(Session& session, PointConstructorState& kept,
                          void (*use)(Session&, const GivenPoint&)) {
  for (;;) {
    const auto [response, point] = CP_construct_point(session.simple_points, kept);
    if (response != Response::kOk) return;
    // OK without a point adds nothing and opens the constructor again.
    if (point.tag) use(session, point);
  }
}

}  // namespace

void CP_start_point_selection(Session& session) {
  PointTool& tool = session.simple_points;
  if (!tool.activate(kRcpCue, [&session](Tag picked) { on_point_picked(session, picked); })) {
    tool.deactivate();
  }
}

ConstructedPoint CP_construct_point(PointTool& tool, PointConstructorState& kept) {
  tool.deactivate();
  // The constructor works on a copy, so a run that makes no point leaves `kept` as it was.
  PointConstructorState state = kept;
  const auto [response, made] = UI_POINT_construct(tool, state);
  if (!made) return {response};
  if (state.method != PointMethod::kEnd) kept = state;

  GivenPoint point = point_from(tool, made);
  if (CONTEXT_ask_work_occ() && tool.source().method == PointMethod::kConstructor) {
    point = CP_replace_by_plain_point(point, in_work_part(ES_ask_coordinates_of_point(made)));
  }
  return {response, point};
}

void CP_run_point_constructor(Session& session) {
  if (session.is_in(SimpleMode::kSpecifyPoints)) {
    construct_until_done(session, specify_points_constructor, add_constructed_point);
  } else if (CP_is_axis_parallel(session)) {
    construct_until_done(session, axis_parallel_constructor, add_axis_parallel_point);
  } else if (session.is_in(SimpleMode::kDynamicAxis)) {
    MANIP_show_point_dialog(session.manipulator);
  }
}

}  // namespace create_path
