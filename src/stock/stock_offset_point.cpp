// Stock Offset Point: the dialog that places or edits the point, and the normal of a surface point.
#include "stock/stock_offset_point.h"

#include "host/display/temporary.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/extracts.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/expressions.h"
#include "host/routing/offset_points.h"
#include "host/system/help.h"
#include "host/system/objects.h"
#include "host/ui/direction_tool.h"
#include "host/ui/expression_errors.h"
#include "host/ui/messages.h"
#include "host/ui/point_tool.h"
#include "host/ui/selection_steps.h"
#include "host/undo/undo.h"

namespace {

// Runs a step dialog that gathers a reference point, a direction and a distance expression, then
// creates an offset point or edits the given one. One method asks for the point and the direction
// in separate steps; the other takes both from a single pick on a surface. The picks are kept in
// offset_, from which the selection lists and the arrow are redrawn, and an undo drops those that
// no longer exist. Apply checks the expression before it touches the model.
enum class Method { kPointAndVector, kSurface };
// The numbers of the steps in the order in which add_items passes them to UI_STEPS_setup_steps.
enum Step { kOriginStep, kVectorStep, kSurfaceStep, kExpressionStep };
// The items of the steps stand between the method and the Cycle Direction button, hence the jump.
// add_items has to append in this order.
enum Item { kMethod, kCycleDirection = kMethod + 1 + kStepsItemCount, kExpression };

constexpr const char* kDefaultExpression = "(MAX_PATH_STOCK_DIA/2)";

// Kept outside the dialog, so the next one opens with the method used last.
Method remembered_method = Method::kPointAndVector;

// A point seen through a component: a smart point of another part is followed, any other is only
// copied.
Tag bring_into_work_part(Tag picked) {
  if (!OCC_is_occurrence(picked)) return picked;
  const Tag part = CONTEXT_ask_work_part();
  const Tag prototype = OCC_ask_prototype_of_occ(picked);
  // The work part's own point can be used directly, without a copy.
  if (PART_ask_part_of_object(prototype) == part) return prototype;
  if (!SO_is_so(prototype)) {
    // The coordinates are those in the prototype's part, so the occurrence's transform has to
    // carry them into the work part.
    const Vec3 position = ES_ask_coordinates_of_point(prototype);
    return ES_create_point_in_part_condemn(part, OCC_ask_transform_in_work(picked).point(position));
  }
  return POINT_create_extract(part, prototype, XFORM_create_extract_xform(picked));
}

// The point methods by which the user gives the reference point.
std::vector<PointMethod> origin_point_methods() {
  using enum PointMethod;
  return {kInferred, kCursor,   kExistingPoint, kEnd,    kEndOrMiddle, kIntersection,
          kCentre,   kQuadrant, kOnCurve,       kOnFace, kRouteObject};
}

class StockOffsetPointDialog {
 public:
  explicit StockOffsetPointDialog(Tag& point) : point_{point}, is_editing_{point != kNullTag} {
    // Replaces the default expression and the empty picks. It comes before add_items, which hands
    // the expression to its text item.
    if (is_editing_) offset_ = POINT_route_offset_ask_data(point);
    add_items();
    steps_.dialog.title = "Stock Offset Point";
    steps_.layout_file = "sop_sel_steps.ubm";
    steps_.activity = "Creating Stock Offset Point";
    steps_.allow_undo = true;
    steps_.on_start = [this] { show_picks(); };
    steps_.on_selected = [this](int step, Tag picked) { on_selected(step, picked); };
    steps_.on_step_entered = on_step_entered;
    steps_.on_apply = [this] { return apply(); };
    steps_.on_refresh = [this] { refresh_items(); };
    steps_.is_step_available = is_step_used;
    // When editing, the point must still exist, as an undo may have taken it. When creating, there
    // need not be one yet.
    steps_.is_complete = [this] {
      return UI_STEPS_ask_step(steps_) == kExpressionStep && offset_.origin && offset_.direction &&
             (point_ || !is_editing_);
    };
  }

  Response run() {
    // Held for as long as the dialog runs, because the callback uses this object.
    const Registration on_undo =
        UNDO_KX_register_misc_cb({.after = [this](MarkId) { catch_up_with_model(); }});
    return UI_STEPS_run_application(steps_);
  }

 private:
  void add_items() {
    std::vector<DialogItem>& items = steps_.dialog.items;
    items.push_back(item::choice("Method", {"##448Point", "##039Surface"}, remembered_method)
                        .with_icons({"point_and_vector", "orientation_vector"})
                        .on_change([this] { on_method_changed(); }));
    UI_STEPS_setup_steps(
        steps_,
        {{"Origin", "Select reference point to offset from", {{"##44Origin", &origin_points_}}},
         {"Offset Vector", "Specify offset direction", {{"Offset Vector", nullptr, &directions_}}},
         {"Surface Point",
          "Select surface point to offset from",
          {{"##26Surface", &surface_points_}}},
         {"Offset Expression", "Specify offset distance expression"}});
    items.push_back(item::button("Cycle Direction", [this] { cycle_direction(); }));
    items.push_back(item::text("Distance Expression", offset_.expression).on_change([this] {
      check_expression();
    }));
  }

  static bool is_step_used(int step) {
    // The expression step belongs to both methods. Otherwise the two comparisons must agree: the
    // surface step goes with the surface method, and the origin and vector steps with the other.
    return step == kExpressionStep ||
           (step == kSurfaceStep) == (remembered_method == Method::kSurface);
  }

  static void on_step_entered(int step) {
    if (step != kExpressionStep) return;
    mtStatusArea("Use MAX_PATH_STOCK_DIA as a stock diameter placeholder variable");
  }

  void on_method_changed() {
    // Goes to the first step of the new method. The picks made so far are kept.
    UI_STEPS_set_step(steps_, remembered_method == Method::kSurface ? kSurfaceStep : kOriginStep);
  }

  void refresh_items() {
    const int step = UI_STEPS_ask_step(steps_);
    mtChangeItemSensitivity(steps_.dialog, kCycleDirection,
                            step == kVectorStep || step == kSurfaceStep);
    mtChangeItemSensitivity(steps_.dialog, kExpression, step == kExpressionStep);
  }

  void show_picks() {
    for (const Step step : {kOriginStep, kVectorStep, kSurfaceStep}) {
      UI_STEPS_clear_sel_list(steps_, step);
    }
    UI_STEPS_add_object_to_sel_list(steps_, kOriginStep, offset_.origin);
    UI_STEPS_add_object_to_sel_list(steps_, kVectorStep, offset_.direction);
    // The origin also stands under the surface step once there is a direction, so a change of
    // method still shows it.
    if (offset_.direction) UI_STEPS_add_object_to_sel_list(steps_, kSurfaceStep, offset_.origin);
  }

  void on_selected(int step, Tag picked) {
    // A direction is stored as picked. The other steps give points, which go through
    // bring_into_work_part first.
    if (step == kVectorStep) {
      offset_.direction = picked;
      return;
    }
    offset_.origin = bring_into_work_part(picked);
    // This holds for the origin step too: a reference point on a face brings its normal along and
    // replaces any direction chosen before. Without a normal, the origin step keeps the point and
    // leaves the direction alone, while the surface step refuses the pick.
    if (const Tag normal = create_surface_normal(offset_.origin)) {
      offset_.direction = normal;
      show_picks();
      show_direction();
    } else if (step == kSurfaceStep) {
      mtErrorDialog("Input Validation", {"Surface Method:", "Please select a point on a surface."});
      UI_STEPS_remove_object_from_sel_list(steps_, kSurfaceStep, picked);
      offset_.origin = kNullTag;
    }
  }

  // An undo inside the dialog can take away the picks made since, which have to be given again, and
  // the point that an Apply made or that is being edited, which is then no longer handed back.
  void catch_up_with_model() {
    // point_ refers to the caller's variable, so clearing it here clears it there as well.
    for (Tag* kept : {&offset_.origin, &offset_.direction, &point_}) {
      if (!om::is_alive(*kept)) *kept = kNullTag;
    }
    show_picks();
    if (!offset_.direction) arrow_.erase();
    UI_STEPS_control_menu(steps_);
  }

  void cycle_direction() {
    Tag& direction = offset_.direction;
    if (direction == kNullTag) return;
    // A smart direction is flipped in place if it allows that. Otherwise a reversed one is made
    // and takes its place in offset_.
    if (!SO_is_so(direction) || !DIRR_flip_direction(direction)) {
      direction = DIRR_reverse_dirr(CONTEXT_ask_work_part(), direction);
    }
    show_direction();
  }

  void show_direction() {
    const Transform shown = CONTEXT_ask_work_transform();
    // Without a reference point the arrow stands at the work part's origin.
    const Vec3 origin = offset_.origin ? ES_ask_coordinates_of_point(offset_.origin) : Vec3{};
    arrow_.restart();
    DSS_TEMP_display_simple_conehead(shown.point(origin),
                                     shown.vector(DIRR_ask_direction(offset_.direction)));
  }

  bool check_expression() const {
    const Tag part = CONTEXT_ask_work_part();
    const bool is_valid = KXS::Routing::IsValidExpressionSyntax(part, offset_.expression);
    if (!is_valid) EXP_display_error(part, offset_.expression);
    return is_valid;
  }

  bool apply() {
    // Checked again here, since the check on a change only reports the error and leaves the text
    // in the field.
    if (!check_expression()) return false;
    if (!is_editing_) {
      // is_editing_ stays false, so another Apply creates another point and point_ names the
      // latest.
      point_ = POINT_create_route_offset(offset_);
      return true;
    }
    // A parent that follows the point itself is cut loose where it is.
    for (const Tag parent : {offset_.origin, offset_.direction}) {
      if (ROUTE_is_descendent_of_parent(point_, parent)) SO_delete_parms(parent);
    }
    POINT_route_offset_set_data(point_, offset_);
    // The point is logged after its data has changed and before the update that is to take it in.
    UPDATE_log_entity_to_update(point_);
    UPDATE_do_update();
    return true;
  }

  Tag& point_;
  bool is_editing_;
  RouteOffset offset_{.expression = kDefaultExpression};
  TemporaryDisplay arrow_;

  PointTool origin_points_ = UI_POINT_init_options(origin_point_methods());
  PointTool surface_points_ = UI_POINT_init_options({PointMethod::kOnFace});
  DirectionTool directions_ = UI_DIRR_init_options(PortAlignment::kOffered);
  StepsDialog steps_;
};

}  // namespace

Response route_stock_offset_point(Tag& point) {
  const HelpContext help{"route_stock_offset_point"};
  // Any other object counts as no point, which makes the dialog create one instead of editing.
  if (!POINT_is_route_offset(point)) point = kNullTag;
  return StockOffsetPointDialog{point}.run();
}

Tag create_surface_normal(Tag point) {
  // Follows a chain of copies back to the point that is no copy, makes the normal there, and
  // extracts it once per copy on the way back. For a copy of a copy that is two extracts. A source
  // on no face ends the chain with the null tag before anything is extracted.
  const std::optional<ExtractData> copy = IP_ask_data_of_extract_so(point);
  if (!copy) return POINT_is_on_surface(point) ? DIRR_create_on_surf_at_point(point) : kNullTag;
  const Tag normal = create_surface_normal(copy->source);
  if (normal == kNullTag) return kNullTag;
  return DIRR_create_extract(CONTEXT_ask_work_part(), normal, copy->xform);
}
