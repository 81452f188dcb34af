// Place Flow Arrow: puts arrows on the segments of runs that show which way the run flows. An arrow
// is an annotation symbol whose origin is tied to a point on its segment, so that it goes where the
// segment goes; while the dialog is open, the newest arrow can be dragged along its segment.
#include "paths/flow_arrow/flow_arrow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "framework/services/picking.h"
#include "host/geometry/annotation.h"
#include "host/geometry/curves.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/geometry/update.h"
#include "host/geometry/view.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/line_geometry.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"
#include "host/undo/undo.h"
#include "lumvar/highlighting.h"
#include "paths/flow_arrow/arrow_shape.h"

namespace {

using flow_arrow::ArrowType;
using flow_arrow::Flow;

constexpr char kMarkName[] = "Place Flow Arrow";
constexpr double kFirstSize = 1.0;
// A filled arrow is hatched so densely that it looks solid.
constexpr double kFillSpacing = 0.005;
constexpr double kFillAngle = 0.0;

// Lives as long as the host, and goes into the undo log with every arrow: an undo brings back the
// sizes and the arrow that were current before that arrow was made.
struct ROUTE_flow_arrow_data_s {
  ArrowType type = ArrowType::kClosed;
  double a = kFirstSize;  // the length along the segment
  double b = kFirstSize;  // the width across it
  Tag segment = kNullTag;
  Tag arrow = kNullTag;
  double position = 0.0;  // the normalised parameter of the arrow's place on the segment
  Tag scalar = kNullTag;  // which holds the position
  Tag subroute = kNullTag;
  MarkId first_mark = kNoMark;
  MarkId latest_mark = kNoMark;
};

ROUTE_flow_arrow_data_s& record() {
  static ROUTE_flow_arrow_data_s instance;
  return instance;
}

// The sizes and the type stay from one run to the next.
void forget_arrow_and_marks() {
  ROUTE_flow_arrow_data_s& r = record();
  r = {.type = r.type, .a = r.a, .b = r.b};
}

void set_mark_and_save() {
  ROUTE_flow_arrow_data_s& r = record();
  ErrorCode error = ErrorCode::kOk;
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kMarkName, &error);
  if (mark == kNoMark) ERROR_raise(error, formatted("cannot set UNDO mark for %s", kMarkName));
  UNDO_save_bytes(r);
  (r.first_mark == kNoMark ? r.first_mark : r.latest_mark) = mark;
}

// What the command leaves on the undo list is its first mark alone.
void close_marks() {
  const ROUTE_flow_arrow_data_s& r = record();
  if (!UNDO_KX_ask_mark_exist(r.first_mark) || r.latest_mark == kNoMark) return;
  UNDO_KX_delete_to_mark(UNDO_KX_ask_next_mark(r.first_mark));
}

bool is_flow_reversed(Tag segment, Tag subroute) {
  try {
    return ROUTE_is_segment_flow_dir_reversed(segment, subroute);
  } catch (const KXS::Error::Severe& error) {
    ERROR_assert(false, formatted("The flow of a segment cannot be told: %s", error.what()));
    return false;
  }
}

// Every run of the segment has to give it a flow, and all the same way.
bool has_one_flow(Tag segment) {
  const Tags runs = ROUTE_ask_segment_runs(segment);
  const auto subroute_in = [segment](Tag run) {
    return ROUTE_ask_segment_run_subroute(segment, run);
  };
  const bool all_directed = std::ranges::all_of(runs, [&](Tag run) {
    return rt_flow_arrow_ask_subroute_field(subroute_in(run)) != kNoFlowField;
  });
  if (runs.empty() || !all_directed) return false;

  const bool reversed = is_flow_reversed(segment, subroute_in(runs.front()));
  const bool agree = std::ranges::all_of(
      runs, [&](Tag run) { return is_flow_reversed(segment, subroute_in(run)) == reversed; });
  if (!agree) mtStatusArea("Cannot select segment with ambiguous flow");
  return agree;
}

Flow flow_on(Tag segment, Tag subroute) {
  if (rt_flow_arrow_ask_subroute_field(subroute) == kNoFlowField) {
    return Flow::kUndirected;
  }
  return is_flow_reversed(segment, subroute) ? Flow::kAgainstSegment : Flow::kAlongSegment;
}

// Where the corners of an arrow of `type` lie at the record's place. The arrow is drawn as the
// segment is shown, across it in the plane of the view, and then made in the segment's part.
std::vector<Vec3> corners_of(const ROUTE_flow_arrow_data_s& r, ArrowType type) {
  const CurvePoint at = EVC_initialize(ASSY_get_occ_in_work_occ(r.segment)).at_fraction(r.position);
  const flow_arrow::ArrowPlace place{at.point, at.tangent, VIEW_ask_orientation().z};
  std::vector<Vec3> corners =
      flow_arrow::arrow_outline(place, type, flow_on(r.segment, r.subroute), r.a, r.b);
  for (Vec3& corner : corners) {
    corner = CONTEXT_adjust_point(corner, Space::kDisplayedPart, Space::kWorkPart);
  }
  return corners;
}

Tag fill_of(Tag part, const std::vector<Vec3>& corners, const Tags& lines) {
  HatchFill fill = ANN_XHATCH_ask_fill_preferences();
  fill.spacing = kFillSpacing;
  fill.angle_degrees = kFillAngle;
  const Vec3 normal = cross(corners[1] - corners[0], corners[2] - corners[0]);
  return ANN_XHATCH_create_in_plane(part, normal, lines, fill);
}

void create_arrow() {
  ROUTE_flow_arrow_data_s& r = record();
  const Tag part = PART_ask_part_of_object(r.segment);
  const std::vector<Vec3> corners = corners_of(r, r.type);
  Tags items;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    items.push_back(ES_create_line_in_part_condemn(part, corners[i], corners[i + 1]));
  }

  r.scalar = SCALAR_create_double(part, r.position);
  const Tag on_segment = POINT_create_on_curve(part, r.segment, r.scalar);
  ROUTE_set_pnt_curve_parms_fixed_t(on_segment);
  const Tag origin = ES_create_point_in_part_condemn(part, ES_ask_coordinates_of_point(on_segment));
  if (r.type == ArrowType::kFilled) items.push_back(fill_of(part, corners, items));

  r.arrow = KXS::Annot::UserSymbolFactory::SingleUnisymInstance(part, items, origin);
  ANN_ORIGIN_associate_to_point(r.arrow, on_segment);
  ANN_regenerate(r.arrow);
}

// An arrow keeps the shape it was made with, whatever the menu shows now.
void resize_arrow() {
  const ROUTE_flow_arrow_data_s& r = record();
  if (r.arrow == kNullTag) return;
  const Tags items = ANN_SYMBOL_ask_symbol_data(r.arrow).items;
  const ArrowType shape = items.size() >= 3   ? ArrowType::kClosed
                          : items.size() == 2 ? ArrowType::kOpen
                                              : r.type;
  const std::vector<Vec3> corners = corners_of(r, shape);
  std::size_t pair = 0;
  for (const Tag item : items) {
    if (ANN_XHATCH_is_crosshatch(item) || pair + 1 >= corners.size()) continue;
    LINE_set_end_points(item, corners[pair], corners[pair + 1]);
    ++pair;
  }
  UPDATE_log_entity_to_update(r.arrow);
  UPDATE_do_update();
}

void take_default_sizes() {
  ROUTE_flow_arrow_data_s& r = record();
  const double tolerance = ROUTE_ask_length_tolerance();
  if (std::abs(r.a) > tolerance || std::abs(r.b) > tolerance) return;
  const FlowArrowSizes preferred =
      ROUTE_ask_app_view_flow_arrow_prefs(ROUTE_ask_current_app_view());
  r.a = std::abs(preferred.a) > tolerance ? preferred.a : kFirstSize;
  r.b = std::abs(preferred.b) > tolerance ? preferred.b : kFirstSize;
}

// Also when it is seen through the work part's place in the displayed part.
bool is_current_arrow(Tag object) {
  const Tag arrow = record().arrow;
  return arrow != kNullTag && rt_flow_arrow_ask_prototype_in_work_part(object) == arrow;
}

class FlowArrowDialog {
 public:
  void run() {
    forget_arrow_and_marks();
    const ScopeExit leave_first_mark{close_marks};
    const UndoButtonScope undo_button;
    set_up_selection();
    const Registration undo_listener = UNDO_KX_register_misc_cb({.after = after_undo});
    set_mark_and_save();
    take_default_sizes();
    unlock_undo_button();

    const ScopeExit free_selection{[this] { SEL_free_list(selection_.list); }};
    const SelectionScope scope{Scope::kWorkPartAndBelow};
    const HelpContext help{"route_place_flow_arrows"};
    mtDialogExtended(dialog_);
  }

 private:
  // The items show the record, which the undo has brought back.
  static void after_undo(MarkId) {
    if (record().latest_mark == kNoMark) lock_undo_button();
  }

  void set_up_selection() {
    SEL_set_defaults(
        selection_, Gestures::kSingle | Gestures::kDrag,
        [](SelectionCandidate& candidate) { return accepts(candidate.object); },
        [this](const SelectionEvent& event) { on_selection(event); });
    using enum EntityType;
    SEL_enable_rm_types(selection_.mask, {kLine, kArc, kSpline, kDraftingEntity});
    GIT_register_drag_filter_cb(selection_, [](SelectionCandidate& candidate) {
      return is_current_arrow(candidate.object);
    });
  }

  static bool accepts(Tag object) {
    if (RM_ask_entity_type(object) == EntityType::kDraftingEntity) {
      return is_current_arrow(object);
    }
    const Tag segment = rt_flow_arrow_ask_prototype_in_work_part(object);
    return KXS::Routing::IsSegment(segment) && has_one_flow(segment);
  }

  void on_selection(const SelectionEvent& event) {
    if (event.reason == SelectionReason::kDragMoved) return drag_arrow(event.pick);
    if (!is_select(event.reason)) return;
    UI_ROUTE_unhighlight_tag(event.object);
    SEL_find_and_remove_from_list(selection_.list, event.object);
    if (RM_ask_entity_type(event.object) != EntityType::kDraftingEntity) place_arrow(event);
  }

  // The fields of the record change only once its copy is in the undo log, so that an undo takes
  // back the pick with the arrow.
  static void place_arrow(const SelectionEvent& event) {
    const Tag segment = rt_flow_arrow_ask_prototype_in_work_part(event.object);
    const Curve shown = EVC_initialize(event.object);
    const double position =
        shown.normalize(VIEW_ask_curve_pick(shown, UIPOS_in_view(event.pick)).parameter);
    const Tag subroute =
        ROUTE_ask_segment_run_subroute(segment, ROUTE_ask_segment_runs(segment)[0]);
    const bool has_flow = rt_flow_arrow_ask_subroute_field(subroute) != kNoFlowField;
    if (has_flow) set_mark_and_save();

    ROUTE_flow_arrow_data_s& r = record();
    r.segment = segment;
    r.position = position;
    r.subroute = subroute;
    if (has_flow) create_arrow();
  }

  static void drag_arrow(const PickPoint& cursor) {
    ROUTE_flow_arrow_data_s& r = record();
    const Curve shown = EVC_initialize(ASSY_get_occ_in_work_occ(r.segment));
    const Vec3 place = CP_ask_pick_position(cursor);
    r.position = shown.normalize(shown.closest_to(place).parameter);
    if (r.scalar != kNullTag) {
      SCALAR_set_double(r.scalar, r.position);
    } else {
      ANN_ORIGIN_set_position(r.arrow, EVC_initialize(r.segment).at_fraction(r.position).point);
    }
    UPDATE_log_entity_to_update(r.arrow);
    UPDATE_do_update();
  }

  GraphicsSelection selection_;
  Dialog dialog_{
      .title = "Place Flow Arrow",
      .cue = "Select run segment to place flow arrow on",
      .items = {item::selection(selection_),
                item::choice("Arrow Type", {"##109Open", "##24Closed", "Filled"}, record().type),
                item::separator(), item::image("rt_flow_arrow_params"),
                item::real("A", record().a).on_change(resize_arrow),
                item::real("B", record().b).on_change(resize_arrow)},
      .navigation = {.back = NavState::kAbsent},
  };
};

}  // namespace

void route_place_flow_arrows() {
  try {
    FlowArrowDialog{}.run();
  } catch (const KXS::Error::Severe&) {
    throw;
  } catch (const std::exception& error) {
    throw KXS::Error::Severe::Convert(error);
  }
}

Tag rt_flow_arrow_ask_prototype_in_work_part(Tag object) {
  if (object == kNullTag || !OCC_is_occurrence(object)) return object;
  const Tag prototype = OCC_ask_prototype_of_occ(object);
  return PART_ask_part_of_object(prototype) == CONTEXT_ask_work_part() ? prototype : kNullTag;
}

int rt_flow_arrow_ask_subroute_field(Tag subroute) {
  if (subroute == kNullTag || ROUTE_ask_subroute_flow(subroute) == SubrouteFlow::kUnassigned) {
    return kNoFlowField;
  }
  return ROUTE_is_subroute_flow_fixed(subroute) ? kFixedFlowField : kAssignedFlowField;
}
