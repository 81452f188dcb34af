// The path buttons that decide from the preselection how their block command starts.
#include "framework/shell/commands/path_commands.h"

#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/object_kinds.h"
#include "framework/shell/preconditions/preselection.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/segments.h"
#include "host/routing/solver.h"
#include "host/routing/transform_path.h"
#include "host/ui/block_commands.h"
#include "host/ui/persistent_selection.h"

namespace {

using namespace KXS::Routing;
using TransformPathBuilder::FilterObjectForSelection;

// Each command here narrows the preselection to what its block command can use and then opens that
// command, for editing or afresh. Where the components of the stock matter, a load check stands in
// between, and a failed check opens nothing. Subdividing also needs the place of the pick, so it
// reads the persistent selection itself, copies object and position, and empties the list.
PickedObject take_single_pick(const Button& button) {
  PickedObject pick;
  if (const SEL_list_s& selection = SEL_ask_persistent_list(); selection.size() == 1) {
    const SEL_selected_object_s& entry = *selection.begin();
    if (button.AcceptsObject(entry.object)) pick = {entry.object, entry.pick.position};
  }
  // The list is emptied even when the pick was not accepted. This must follow the copy above,
  // because the entry refers into the list.
  PSCM_remove_all_objects();
  return pick;
}

// The first control point, or segment of a corner, decides: even a corner whose control point is
// gone, which leaves nothing to edit.
Tag corner_place_among(const TagSet& objects) {
  for (const Tag object : objects) {
    if (IsControlPoint(object)) return object;
    if (!IsSegment(object)) continue;
    const Tags corners = UI_ROUTE_ask_segment_corners(object);
    // A segment without corners does not decide, and the search goes on. Given a plain segment,
    // then one whose corner has lost its control point, then a control point, the second ends the
    // search with the null tag and the third is not looked at.
    if (corners.empty()) continue;
    const auto corner = ROUTE_ask_tag_corner_info(corners.front());
    // The corner information may be absent, which leads to the null tag as well.
    const Tag rcp = corner ? corner->rcp : kNullTag;
    return RM_ask_alive_state(rcp) ? rcp : kNullTag;
  }
  return kNullTag;
}

}  // namespace

void transform_path(const Button& button, void (*classic)()) {
  // The solver is asked about before the preselection is gathered, so the classic command starts
  // without that step.
  if (!ROUTE_is_zrk3_active(CONTEXT_ask_work_part())) return classic();
  TagSet movable;
  for (const Tag selected : UI_ROUTE_gather_preselected_objects(button)) {
    // The filter's result is what gets moved, and it need not be the selected tag. Two selections
    // that lead to one object enter the set once.
    if (const Tag object = FilterObjectForSelection(selected)) movable.insert(object);
  }
  UIFW_create_command("KXS::RoutingUI::TransformPathUI", {}, movable);
}

void subdivide_segment(const Button& button) {
  const PickedObject pick = take_single_pick(button);
  // Anything but a single accepted pick reaches this check as a default pick.
  if (UI_ROUTE_check_stock_components_loaded(pick.object, UI_ROUTE_ask_button_label(button))) {
    UIFW_create_command("KXS::RoutingUI::SubdivideSegmentUI", pick);
  }
}

void simplify_path(const Button& button) {
  const TagSet segments = UI_ROUTE_gather_preselected_objects(button);
  if (UI_ROUTE_check_set_stock_components_loaded(segments, UI_ROUTE_ask_button_label(button))) {
    UIFW_create_command("KXS::RoutingUI::SimplifyPathUI", segments);
  }
}

void edit_line(const Button& button) {
  const Tag line = UI_ROUTE_ask_single_preselected_object(button);
  if (UI_ROUTE_check_stock_components_loaded(line, UI_ROUTE_ask_button_label(button))) {
    UIFW_create_command("KXS::RoutingUI::EditLineUI", line);
  }
}

void spline_path(const Button& button) {
  constexpr auto kSplineCommand = "KXS::RoutingUI::SplinePath";
  const Tag segment = UI_ROUTE_ask_single_preselected_object(button);
  // A fold goes to the fold editor, and only after the load check; a B-curve segment goes to the
  // spline editor without one. Whatever is left, including an empty selection, starts a new
  // spline.
  if (ROUTE_is_fold_segment(segment)) {
    if (UI_ROUTE_check_stock_components_loaded(segment, UI_ROUTE_ask_button_label(button))) {
      UIFW_edit_with_undo_command("KXS::RoutingUI::RouteSweptFoldUI", TagSet{segment});
    }
  } else if (IsBCurveSegment(segment)) {
    UIFW_edit_with_undo_command(kSplineCommand, segment);
  } else {
    UIFW_create_command(kSplineCommand);
  }
}

void delete_path(const Button& button) {
  TagSet objects = UI_ROUTE_gather_preselected_objects(button);
  // Here the filter only decides what stays: the selected tags themselves are passed on, unlike in
  // transform_path. The command opens even if none remain.
  std::erase_if(objects, [](Tag object) { return FilterObjectForSelection(object) == kNullTag; });
  UIFW_create_command("KXS::RoutingUI::DeleteObjects", objects);
}

void create_fabrication(const Button& button) {
  const TagSet members = UI_ROUTE_gather_preselected_objects(button);
  if (UI_ROUTE_check_set_stock_components_loaded(members, UI_ROUTE_ask_button_label(button))) {
    UIFW_create_command("KXS::RoutingUI::CreateFabrication", {}, members);
  }
}

void UI_ROUTE_assign_corner(const Button& button) {
  constexpr auto kCommand = "KXS::RoutingUI::AssignCornerUI";
  // A null place means that there is nothing to edit, so the command opens to assign a new corner.
  if (const Tag rcp = corner_place_among(UI_ROUTE_gather_preselected_objects(button))) {
    UIFW_edit_with_undo_command(kCommand, {}, rcp);
  } else {
    UIFW_create_command(kCommand);
  }
}

Tags UI_ROUTE_ask_segment_corners(Tag segment) {
  // The corners refer to the segment, so they are found by searching its referrers.
  return referrers_of_type(segment, EntityType::kCorner);
}
