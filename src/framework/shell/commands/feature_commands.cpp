// End forms, duct reinforcements, wind catchers, pipe joints and platforms.
#include "framework/shell/commands/feature_commands.h"

#include "framework/services/companions.h"
#include "framework/services/model_update.h"
#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/object_kinds.h"
#include "framework/shell/preconditions/preselection.h"
#include "host/geometry/solids.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/routing/control_points.h"
#include "host/routing/platforms.h"
#include "host/routing/route_objects.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/siblings/weld.h"
#include "host/system/errors.h"
#include "host/ui/brackets.h"
#include "host/ui/feature_editing.h"
#include "host/ui/persistent_selection.h"

namespace {

// Buttons that look for a feature of their kind in the preselection and edit it, or else open the
// same command to make a new one. The selection is resolved to a feature directly or by way of its
// stock, and a null tag is what carries "nothing to edit" from the lookups to the command. Pipe
// joints go another way: an existing one is edited in the host's parameter dialog under an undo
// mark, and a new one is left to a sibling library.
void edit_or_create(std::string_view command, Tag feature) {
  if (feature) {
    UIFW_edit_with_undo_command(command, feature);
  } else {
    UIFW_create_command(command);
  }
}

Tag as_feature(Tag selected, RouteFeatureKind kind) {
  // The kind is tested on the object in the work part, and that object, not the selected one, is
  // returned for editing.
  const Tag object = ROUTE_ask_object_in_work(selected);
  return is_feature(object, kind) ? object : kNullTag;
}

// A stock has two ends, and the first wins a tie.
Tag end_form_nearer_to(const Vec3& position, Tag stock) {
  const std::map<Tag, Tag> end_forms = KXS::ROUTE_stock::GetStockPortToEndformMap(stock);
  // This test has to precede std::next, which may not step past the end of an empty map.
  if (end_forms.empty()) return kNullTag;
  const auto first = end_forms.begin();
  const auto second = std::next(first);
  const auto distance_to = [&](Tag port) {
    return distance(position, KXS::Routing::Position::GetPosition(port));
  };
  // The second end must be nearer by more than the tolerance. With a tolerance of 0.01 and the
  // second port at 5.00, a first port at 5.005 still wins, while one at 5.02 loses. The end test
  // comes first because a stock with one end form has no second entry to read.
  const bool second_is_nearer =
      second != end_forms.end() &&
      distance_to(first->first) > distance_to(second->first) + ROUTE_ask_length_tolerance(stock);
  return (second_is_nearer ? second : first)->second;
}

Tag end_form_meant_by(const SEL_selected_object_s& entry) {
  const Tag object = OCC_ask_prototype_of_occ(entry.object);
  // A picked end form is taken as it is; only otherwise does the pick position matter.
  if (is_feature(object, RouteFeatureKind::kEndTreatment)) return object;
  const Tag stock = stock_with_loaded_end_forms(object);
  if (!stock) return kNullTag;
  // The pick is carried back through the occurrence because the stock and its ports are those of
  // the prototype.
  return end_form_nearer_to(OCC_untransform_point(entry.object, entry.pick.position), stock);
}

// A stock that has lost its segments before the update has none. Other features, such as a wind
// catcher, may be built on the same segment.
Tag reinforcement_of(Tag stock) {
  const Tag segment = ROUTE_stock_ask_first_segment(stock);
  if (!segment) return kNullTag;
  Tags reinforcements = referrers_of_type(segment, EntityType::kFeature);
  // What remains after this is at most one reinforcement; any other count than one yields the null
  // tag.
  std::erase_if(reinforcements, [](Tag feature) {
    return !is_feature(feature, RouteFeatureKind::kDuctReinforcement);
  });
  ERROR_assert(reinforcements.size() < 2, "numReinforcements < 2");
  return reinforcements.size() == 1 ? reinforcements.front() : kNullTag;
}

void abandon_edit(MarkId mark) {
  if (mark == kNoMark) return;
  // With an empty update list the marks are simply deleted; otherwise the model is first rolled
  // back to the mark.
  if (UPDATE_is_list_empty()) {
    UNDO_KX_delete_to_mark(mark);
  } else {
    CMERR_undo_and_delete_mark(mark);
  }
}

void edit_parameters(Tag feature) {
  // The mark is set before the dialog opens, so that whatever the dialog changes can be taken back
  // to it.
  const MarkId mark = EDITF_set_edit_mark(
      KXS::System::L10N::Localize("RoutingMechanicalUndoMarkEditFeatureParameters",
                                  "Edit Feature Parameters", "Routing::Mechanical"));
  UNDO_KX_set_mark_importance(mark);
  // Both guards last until the function returns, so they span the dialog, the update and any
  // rollback.
  const MarksUnmonitored unmonitored;
  const ExceptionBracket bracket;

  const auto [error, outcome] = FREC_edit_parameters(feature);
  // Cancel and Back are treated like an error: the edit is abandoned and no update runs.
  if (error != ErrorCode::kOk || outcome == Response::kCancel || outcome == Response::kBack) {
    return abandon_edit(mark);
  }
  try {
    update_to_newest_mark();
  } catch (const KXS::Error::Exception&) {
    abandon_edit(mark);  // The update reports its own failures.
  }
}

}  // namespace

void edit_end_form() {
  // With nothing selected the command still opens in edit mode, with the null tag.
  const SEL_selected_object_s* last = SEL_ask_persistent_list().newest();
  UIFW_edit_with_undo_command(kEndFormCommand, last ? end_form_meant_by(*last) : kNullTag,
                              static_cast<int>(EndFormMode::kEdit));
}

void new_duct_reinforcement(const Button& button) {
  const Tag selected = UI_ROUTE_ask_single_preselected_object(button);
  Tag feature = as_feature(selected, RouteFeatureKind::kDuctReinforcement);
  // A reinforcement that was selected itself skips the load check. Only the way through the stock
  // needs it, and a failed check ends here without opening a command.
  if (!feature) {
    if (!UI_ROUTE_check_stock_components_loaded(selected, UI_ROUTE_ask_button_label(button)))
      return;
    feature = reinforcement_of(ROUTE_ask_object_stock(selected));
  }
  edit_or_create("KXS::RoutingUI::DuctReinforcement", feature);
}

void UI_ROUTE_wind_catcher(const Button& button) {
  const Tag selected = UI_ROUTE_ask_single_preselected_object(button);
  edit_or_create("KXS::RoutingUI::WindCatcher",
                 as_feature(selected, RouteFeatureKind::kWindCatcher));
}

void UI_ROUTE_edit_pipe_joint(const Button& button) {
  const Tag selected = UI_ROUTE_ask_single_preselected_object(button);
  if (const Tag joint = as_feature(selected, RouteFeatureKind::kJointSplit)) {
    edit_parameters(joint);
  } else if (auto* welds = find_sibling<KXS::Lumvar::IWeldintLumvarUtils>()) {
    welds->CreatePipeJoint();
  }
}

void UI_ROUTE_platform_creator(const Button& button) {
  edit_or_create("KXS::RoutingUI::PlatformCreator",
                 UI_ROUTE_ask_preselected_platform_feature(button));
}

Tag UI_ROUTE_ask_preselected_platform_feature(const Button& button) {
  const Tag object = ROUTE_ask_object_in_work(UI_ROUTE_ask_single_preselected_object(button));
  // Only bodies and features are looked up as platforms; other objects give the null tag.
  const bool may_be_platform = PX_is_body(object) || type_of(object) == EntityType::kFeature;
  return may_be_platform ? KXS::Routing::Platform::GetObjectPlatformFrec(object) : kNullTag;
}
