// Remove Part: each round the user picks parts, is warned about overstock that they define, and
// the route manager removes them under an undo mark of their own.
#include "parts/remove/remove_part.h"

#include <algorithm>
#include <optional>

#include "framework/services/picking.h"
#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/design_rules.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"
#include "host/ui/selection_scope.h"
#include "lumvar/callbacks.h"
#include "lumvar/parts.h"

namespace {

using KXS::Error::Exception;

constexpr const char* kOverstockMessageId = "RemovePartOvestockDeleteMsg";

// Nothing when the user ends the command.
std::optional<Tags> pick_parts() {
  // Parts that were selected beforehand are taken as they are, without showing the selection
  // dialog.
  if (Tags preselected = UI_ROUTE_ask_preselected_components(); !preselected.empty()) {
    return preselected;
  }
  // Must stay alive until the selection returns, as it widens what can be picked for just that
  // long.
  const SelectionScope scope{Scope::kAnyInAssembly};
  const ComponentSelection selection = MENU_select_components("Select Parts to Remove");
  switch (selection.response) {
    case ComponentSelectionResponse::kOk:
      return selection.instances;
    case ComponentSelectionResponse::kBack:
    // Back has no earlier step to return to, so it ends the command as Cancel does.
    case ComponentSelectionResponse::kCancel:
      return std::nullopt;
  }
  ERROR_internal(formatted("Unexpected response %d from selection", selection.response));
}

// Turns a failure into an error code for the caller to show. An exception that asks to be rethrown
// passes through and ends the command.
ErrorCode set_mark() {
  try {
    journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, "Remove routing part");
    return ErrorCode::kOk;
  } catch (const Exception& error) {
    if (error.ShouldRethrow()) throw;
    return error.askCode();
  }
}

ErrorCode remove(const Tags& instances) {
  Tags part_occs;
  // The selection yields instances, while the overstock test and the route manager work with part
  // occurrences.
  for (const Tag instance : instances) part_occs.push_back(OCC_ask_part_occ_of_instance(instance));
  // One part that defines overstock is enough, so the message comes at most once a round. It only
  // informs: the removal follows whatever the user does with it.
  if (std::ranges::any_of(part_occs, ROUTE_part_has_overstockdefining_dependent_rcps)) {
    UI_ROUTE_simplify_deletes_overstock_message(kOverstockMessageId, "Remove Part");
  }
  try {
    return journaled<VQOpen::Routing::RouteManager>().RemoveParts(CONTEXT_ask_work_part(),
                                                                  part_occs);
  } catch (const Exception& error) {
    if (error.ShouldRethrow()) throw;
    return error.askCode();
  }
}

// One round; false when the user ends the command.
bool remove_one_round() {
  const std::optional<Tags> instances = pick_parts();
  if (!instances) return false;

  // Done before the removal, while the instances still exist.
  for (const Tag instance : *instances) OCC_highlight_component(instance, false);
  // The mark must precede the removal, so that undoing to it brings the parts of this round back.
  ErrorCode status = set_mark();
  // An empty pick removes nothing but does not end the command; the round is finished as usual.
  if (!instances->empty()) status = remove(*instances);
  // A failure is shown and the round still counts as done, so the user can go on to pick other
  // parts.
  if (status != ErrorCode::kOk) mtWarningDialog("Remove Routing Part", ERROR_decode(status));

  DSS_REFRSH_refresh_display();
  KXS::Routing::DesignRuleConcurrentObjectManager::SetPartModified(true);
  UI_ROUTE_execute_callbacks(RoutingCallbackReason::kRemovePart, false, 0, nullptr);
  return true;
}

// A part without components has no root occurrence, and the command then has nothing more to
// offer.
bool work_part_has_components() {
  return OCC_ask_root_of_occ_part(PART_ask_occ_part_of_part(CONTEXT_ask_work_part())) != kNullTag;
}

}  // namespace

void route_remove_part() {
  const HelpContext help{"route_remove_part"};
  // The round comes first in the condition, so the user is asked at least once, even in a part
  // without components. When the user ends the command, the second test is not made.
  while (remove_one_round() && work_part_has_components()) {
  }
}

void UI_ROUTE_simplify_deletes_overstock_message(const char* id, const char* title) {
  // The current application view decides which of two outcomes the user is told of: the overstock
  // is deleted, or the control points are left unsimplified.
  const bool deletes = ROUTE_ask_app_view_simplify_deletes_overstock(ROUTE_ask_current_app_view());
  const std::string consequence =
      deletes ? "If the operation is completed, the overstock referencing these defining control "
                "points will be deleted.\n"
              : "If the operation is completed, these control points will not be simplified.\n";
  MT_user_controlled_message(
      id, MessageType::kInformation, title,
      "Control points that define overstock are currently selected to be simplified.\nThis is "
      "controlled by Customer Default within the Routing General Stock tab.\n" +
          consequence);
}
