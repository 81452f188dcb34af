// The items of the Shape page: which of them each operation offers, and the checks of its fields.
#include "paths/create_path/splines/shape_page.h"

#include "framework/services/undo_marks.h"
#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/part/context.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/ui/expression_errors.h"
#include "host/ui/messages.h"
#include "paths/create_path/splines/adoption.h"
#include "paths/create_path/splines/extensions.h"
#include "paths/create_path/splines/point_display.h"
#include "paths/create_path/splines/shape_edits.h"
#include "paths/create_path/splines/shape_selection.h"
#include "paths/create_path/splines/spline_data.h"

namespace create_path {
namespace {

using enum ShapeMode;

// A text that is refused gives way to the one before it.
void check_at_least(CheckedText& field, double least, std::string_view complaint) {
  // Accepts the text when its value is no more than the length tolerance below the limit: with a
  // limit of 0 and a tolerance of 0.01, -0.005 is kept and -1 is refused. A text that cannot be
  // evaluated raises Severe, which is reported as an expression error. Both kinds of refusal end
  // at the restore.
  try {
    if (CP_value_of(field.text) >= least - ROUTE_ask_length_tolerance()) return field.accept();
    mtStatusArea(complaint);
  } catch (const KXS::Error::Severe&) {
    EXP_display_error(CONTEXT_ask_work_part(), field.text);
  }
  field.restore();
}

void check_forward(Session& session) {
  check_at_least(session.shape.forward_extension, 0.0, "Forward extension cannot be negative");
}

void check_back(Session& session) {
  check_at_least(session.shape.back_extension, 0.0, "Back extension cannot be negative");
}

void check_length(Session& session) {
  check_at_least(session.shape.length, session.shape.minimum_length,
                 "Spline length cannot be less than the minimum");
}

void check_slack(Session& session) {
  check_at_least(session.shape.slack_value, 0.0, "Slack value cannot be less than 0");
}

// The mode keeps its value while another operation is chosen, so both have to be tested.
bool edits_extensions(const ShapeData& shape) {
  return shape.operation == ShapeOperation::kEditPoints && shape.mode == kEditExtensions;
}

void change_operation(Session& session) {
  ShapeData& shape = session.shape;
  SEL_free_list(session.selection.list);
  shape.selected_point = kNullTag;
  // These two modes work on a selected point, and the selection has just been dropped. Add Points
  // needs none and stays.
  if (shape.mode == kEditPosition || shape.mode == kEditExtensions) shape.mode = kMovePoints;
  CP_shape_page_refresh(session);
}

// The point tool holds its own copy of the choice, so this has to run whenever the toggle changes.
void choose_point_type(Session& session) {
  session.shape_points.type =
      session.shape.create_smart_points ? PointType::kSmart : PointType::kPlain;
}

void reverse_extension(Session& session) {
  // The reversal changes the direction on display, so the refresh that follows draws it anew.
  CP_reverse_extension(session);
  CP_shape_page_refresh(session);
}

bool is_item_shown(const ShapeData& shape, int item) {
  // Both ends of the range count. The tests rely on the items of one group having consecutive
  // numbers, so an item put in the middle of a group is shown along with it.
  const auto is_among = [item](Item first, Item last) { return item >= first && item <= last; };
  switch (shape.operation) {
    case ShapeOperation::kEditPoints:
      if (item == kShapeMode) return true;
      if (shape.mode == kEditExtensions) return is_among(kExtensionDirection, kReverseExtension);
      // Move Points offers the mode choice alone; Add Points and Edit Position also offer the two
      // point items.
      return shape.mode != kMovePoints && is_among(kCreateSmartPoints, kStockOffsetPoint);
    case ShapeOperation::kDeletePoints:
      return item == kDeleteChoice;
    case ShapeOperation::kLockLength:
      return is_among(kMinimumLengthLabel, kLockLength);
    case ShapeOperation::kAssignSlack:
      return is_among(kCurrentLengthLabel, kResetSlackDirection);
  }
  return false;
}

const char* prompt_for(const ShapeData& shape) {
  switch (shape.operation) {
    case ShapeOperation::kDeletePoints:
      return "Select a definition point to delete";
    case ShapeOperation::kLockLength:
      return "Lock/Unlock the segment length";
    case ShapeOperation::kAssignSlack:
      return "Choose slack assignment method";
    case ShapeOperation::kEditPoints:
      break;
  }
  if (shape.mode == kAddPoints) return kAddPointsCue;
  return shape.mode == kEditExtensions ? kExtensionCue : "Select and drag definition points";
}

void show_extension_direction(Session& session) {
  const DefinitionPoint* selected = CP_selected_point(session);
  // Without a selected point, or with one that has no direction, nothing is drawn and the display
  // is not refreshed.
  if (!selected || !selected->extension.direction) return;
  DSS_REFRSH_refresh_display();
  DSS_TEMP_display_simple_conehead(shown_position(selected->point),
                                   shown_direction(selected->extension.direction));
}

}  // namespace

// The order of this list has to agree with the Item numbers, by which the other functions address,
// show and hide the items. Most items start hidden and the two leading choices insensitive;
// CP_shape_page_refresh opens them up once a spline is adopted.
std::vector<DialogItem> CP_shape_page_items(Session& session) {
  ShapeData& shape = session.shape;
  // The action is copied into the callback but the session is held by reference, so the session
  // must outlive the dialog items.
  const auto runs = [&session](auto action) { return [&session, action] { action(session); }; };
  // Brings the point tool into line with the toggle before the toolbar is built from it, as no
  // change event has occurred yet.
  choose_point_type(session);
  return {
      item::page("Shape"),
      item::choice("", {"Edit Points", "Delete Points", "Lock/Unlock Length", "Assign Slack"},
                   shape.operation)
          .with_icons({"spline_points_move", "delete", "lock", "rt_spline_slack"})
          .on_change(runs(change_operation))
          .insensitive(),
      UI_POINT_show_toolbar(session.shape_points),
      item::choice("##45Mode", {"Move Points", "Add Points", "Edit Position", "Edit Extensions"},
                   shape.mode)
          .on_change(runs(CP_shape_page_refresh))
          .insensitive(),
      item::toggle("Create Smart Points", shape.create_smart_points)
          .on_change(runs(choose_point_type))
          .hidden(),
      item::button("Stock Offset Point").hidden(),
      UI_DIRR_add_menu(session.directions, "Extension Direction", response_of(kExtensionDirection))
          .hidden(),
      item::text("##03Forward", shape.forward_extension.text)
          .on_change(runs(check_forward))
          .hidden(),
      item::text("##43Back", shape.back_extension.text).on_change(runs(check_back)).hidden(),
      item::button("Reverse Extension Direction", runs(reverse_extension)).hidden(),
      item::choice("Delete", {"##398Point", "Extension"}, shape.delete_choice).hidden(),
      item::label("Minimum Length").hidden(),
      item::label(shape.minimum_length_text).hidden(),
      item::text("Length", shape.length.text).on_change(runs(check_length)).hidden(),
      item::toggle("Lock Length", shape.lock_length).hidden(),
      item::label("Current Length").hidden(),
      item::label(shape.current_length).hidden(),
      item::choice("##46Mode", {"% Segment Length", "Distance"}, shape.slack_mode).hidden(),
      item::text("Value", shape.slack_value.text).on_change(runs(check_slack)).hidden(),
      item::button("Specify Slack Direction").hidden(),
      item::button("Reset Slack Direction", runs(CP_reset_slack_direction)).hidden(),
      item::separator(),
      item::page_end(),
  };
}

void CP_enter_shape_page(Session& session) {
  session.help.emplace("route_create_path_shape");
  // Only the selection is restarted in this case; the items keep the hidden or insensitive state
  // in which they were made.
  if (!session.record.allows_splines()) {
    mtPromptArea("Cannot choose Shape functions as splines are not allowed");
    return CP_restart_selection(session);
  }
  // The dialog comes back from a constructor with the point still selected.
  const Tag handle = CP_find_handle(session.record, session.shape.selected_point);
  // Selecting the handle again restores the highlight and the extension fields, so that Edit
  // Position can carry on with the same point.
  if (handle && session.shape.mode == kEditPosition) CP_select_definition_point(session, handle);
  mtPromptArea("Select segment to adopt");
  CP_shape_page_refresh(session);
}

// Stops both picking tools and empties the selection list before the spline is released, so that
// no pick arrives for a spline that is gone. The mode goes back to Move Points, which needs no
// selected point.
void CP_leave_shape_page(Session& session) {
  session.shape_points.deactivate();
  UI_DIRR_deactivate_selection(session.directions);
  SEL_free_list(session.selection.list);
  CP_release_adopted_spline(session.record);
  session.shape.mode = kMovePoints;
  // The exchange leaves no mark behind, so leaving the page again does not hide the same one
  // twice.
  UI_ROUTE_hide_next_undo_mark(std::exchange(session.record.marks.first_shape, kNoMark));
}

void CP_apply_shape_page(Session& session) {
  const ShapeData& shape = session.shape;
  if (!shape.spline) return mtChangeItemSensitivity(session.dialog, kShapeOperation, false);
  // The fields are checked once more before they are used. A refused text has been replaced by the
  // last accepted one when CP_shape_apply reads it, and the operation still goes ahead with that.
  if (shape.operation == ShapeOperation::kLockLength) check_length(session);
  if (shape.operation == ShapeOperation::kAssignSlack) check_slack(session);
  if (edits_extensions(shape)) {
    check_forward(session);
    check_back(session);
  }
  CP_shape_apply(session);
}

void CP_offer_point_edits(Session& session) {
  // Runs on every change of selection as well as on a refresh, since each side of the extension is
  // open or closed according to the point.
  const ExtensionSides editable = CP_editable_sides(session);
  mtChangeItemSensitivity(session.dialog, kForwardExtension, editable.forward);
  mtChangeItemSensitivity(session.dialog, kBackExtension, editable.back);
  // Single entries of the mode choice are switched here, so Move Points and Add Points stay
  // available without a selected point.
  for (const ShapeMode mode : {kEditPosition, kEditExtensions}) {
    mtChangeSensWithinItem(session.dialog, kShapeMode, static_cast<int>(mode),
                           session.shape.selected_point != kNullTag);
  }
}

void CP_shape_page_refresh(Session& session) {
  Dialog& dialog = session.dialog;
  ShapeData& shape = session.shape;
  const bool has_spline = shape.spline != kNullTag;
  // The toggle is set from the spline itself, so a change that the user has not applied is lost at
  // a refresh.
  shape.lock_length = session.record.spline_data.length_locked;

  CP_offer_point_edits(session);
  for (const Item item : {kShapeOperation, kShapeMode, kReverseExtension}) {
    mtChangeItemSensitivity(dialog, item, has_spline);
  }
  // Slack can be set only while the length is free to change.
  for (const Item item : {kSlackMode, kSlackValue})
    mtChangeItemSensitivity(dialog, item, !shape.lock_length);
  // Goes through every item after the operation choice, which itself stays visible. Without a
  // spline all of them are hidden, whatever the operation.
  for (int item = kShapeMode; item <= kResetSlackDirection; ++item) {
    mtChangeItemVisibility(dialog, item, has_spline && is_item_shown(shape, item));
  }
  // Comes after the items are set, because the new selection depends on the same operation and
  // mode. The prompt is written last, over any that the restart has left.
  CP_restart_selection(session);
  if (edits_extensions(shape)) show_extension_direction(session);
  if (has_spline) mtPromptArea(prompt_for(shape));
}

}  // namespace create_path
