// No command starts while the work part waits for an upgrade of its stocks or ports, or while its
// arrangement ignores all constraints.
#include "framework/services/command_entry.h"

#include "framework/services/button_ids.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/part_manager.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "lumvar/callbacks.h"

using KXS::System::L10N::Localize;

namespace {

// These buttons skip the conversion checks, because a pending upgrade would otherwise block the
// very command that carries it out. They are recognized by their exact names, so renaming one ends
// its exemption.
bool performs_an_upgrade(ButtonId button) {
  const std::string name = MB_ask_button_name(button);
  return name == "KX_ROUTE_STOCK_PART_CONVERTER" || name == "KX_ROUTE_UPGRADE_PORTS";
}

int lock_undo() {
  lock_undo_button();
  return kUiHookDone;
}

int unlock_undo() {
  unlock_undo_button();
  return kUiHookDone;
}

// Shared by button actions and launched command classes, so that both hand over the same pair of
// undo hooks.
void run_as_global_dialog(ButtonAction action) {
  KXUI_enter_global_da2(UI_APP_event_loop, action, lock_undo, unlock_undo);
}

}  // namespace

void UI_ROUTE_enter_button_action(ButtonId button, ButtonAction action) {
  // The checks run before the action is tested for null, so a button without an action can still
  // bring up a refusal dialog.
  if (UI_ROUTE_may_start(button) && action) run_as_global_dialog(action);
}

void UI_ROUTE_enter_special_action(ButtonId button, ButtonAction action) {
  if (!UI_ROUTE_may_start(button) || !action) return;
  // Opened after the checks, which keeps their refusal dialogs outside the bracket, and closed
  // when the action has returned.
  const SpecialBracket bracket;
  action();
}

void UI_ROUTE_enter_direct_action(ButtonId button, ButtonAction action) {
  if (UI_ROUTE_may_start(button) && action) action();
}

void UI_ROUTE_launch_command_class(ButtonId button, const char* class_name, Tag object) {
  if (!class_name || !UI_ROUTE_may_start(button)) return;
  // The launch function is handed over without arguments, so the class and the object must be made
  // current before the dialog is entered.
  UIFW_set_current_class(class_name);
  UIFW_set_current_object(object);
  run_as_global_dialog(UIFW_launch_command);
}

// Shows at most one refusal, since a failed conversion check returns before the arrangement is
// asked about. The upgrade buttons are exempt only from the conversion checks and are still
// refused here when constraints are ignored.
bool UI_ROUTE_may_start(ButtonId button) {
  if (!UI_ROUTE_check_button_entry(button)) return false;
  if (!CONFG_is_used_arrangement_ignoring_constraints()) return true;
  UI_ROUTE_report_constraints_ignored();
  return false;
}

bool UI_ROUTE_check_button_entry(ButtonId button) {
  if (performs_an_upgrade(button)) return true;
  const Tag part = CONTEXT_ask_work_part();
  // Stocks come first and the first refusal ends the test: with both upgrades pending, the user
  // sees only the stock message, and the port message on an attempt made after the stocks are
  // converted.
  return UI_ROUTE_check_stock_conversion(part) && UI_ROUTE_check_port_conversion(part);
}

bool UI_ROUTE_check_stock_conversion(Tag part) {
  if (!KXS::Routing::StockConverter::IsStockConversionPending(part)) return true;

  constexpr auto kContext = "Routing:StockConverter";
  mtInformationDialog(Localize("PendingConversionMessageTitle", "Routing", kContext),
                      {Localize("PendingConversionMessage",
                                "The stocks in the work part need to be upgraded to the latest "
                                "data model. Please use: \n Edit->Routing Stock->Upgrade Stocks",
                                kContext)});
  return false;
}

bool UI_ROUTE_check_port_conversion(Tag part) {
  // A part without a part manager passes at once, and its ports are not asked about.
  if (KXS::Routing::GetPartManager(part) == kNullTag) return true;
  if (!KXS::Routing::Port::IsPortConversionPending(part)) return true;

  // Done before the dialog, whose text sends the user to this command, so that the button is no
  // longer hidden when they look for it.
  MB_set_button_availability(buttons::kUpgradePorts, true, WhenUnavailable::kHidden);
  constexpr auto kContext = "Routing:PortConverter";
  // The part name is filled in after localization, so a translation has to keep the `%s`.
  const std::string message = Localize("PendingPortConversionMessage",
                                       "The ports in %s need to be upgraded to the latest data "
                                       "model. Please use:\nEdit->Routing Path->Upgrade Ports.",
                                       kContext);
  mtInformationDialog(Localize("PendingPortConversionMessageTitle", "Upgrade Ports", kContext),
                      {formatted(message, PART_ask_name_of_occ_part(part))});
  return false;
}

void UI_ROUTE_report_constraints_ignored() {
  mtInformationDialog(
      nat110("Assembly Constraints"),
      {nat110("The active arrangement is set to ignore all constraints. This dialog "
              "cannot be used when the active arrangement ignores all constraints.")});
}

int UI_ROUTE_execute_callbacks(RoutingCallbackReason reason, bool caller_brackets, int count,
                               const Tag* objects) {
  // Opened only when the caller has no bracket of its own. The optional is declared outside the
  // condition so that the bracket lasts until the callbacks have returned. With `count` 2 they get
  // objects[0] and objects[1].
  std::optional<UserExitBracket> bracket;
  if (!caller_brackets) bracket.emplace();
  return ROUTE_execute_callbacks(reason, {objects, objects + count});
}
