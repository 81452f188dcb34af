// The electrical commands that live inside their buttons. Most open a block command.
#include "framework/shell/commands/electrical_commands.h"

#include "electrical/create_terminals.h"
#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/preselection.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/route_objects.h"
#include "host/routing/stock.h"
#include "host/ui/block_commands.h"
#include "lumvar/assembly.h"

namespace {

// Handlers that turn the current preselection into the input of a block command, or pass the work
// part straight to a journaled route manager. Twist and Fold editing first ask whether the
// components of the stock are loaded, and path arrangement asks the same of the whole assembly;
// when the answer is no, no command opens.
constexpr auto kFoldCommand = "KXS::RoutingUI::RouteSweptFoldUI";
constexpr auto kSpliceCommand = "KXS::RoutingUI::Electrical::SplicePosition";

}  // namespace

void view_netlist_history() {
  journaled<VQOpen::Routing::RouteManager>().ViewNetlistHistory(CONTEXT_ask_work_part());
}

void erase_netlist_history() {
  journaled<VQOpen::Routing::RouteManager>().EraseNetlistHistory(CONTEXT_ask_work_part());
}

void specify_twist(const Button& button) {
  const Tag object = UI_ROUTE_ask_single_preselected_object(button);
  // The stock is asked of the object as resolved in the work part, not of the raw selection.
  const Tag stock = ROUTE_ask_object_stock(ROUTE_ask_object_in_work(object));
  if (UI_ROUTE_check_stock_components_loaded(stock, UI_ROUTE_ask_button_label(button))) {
    UIFW_create_command("KXS::RoutingUI::RouteSweptTwistUI", stock);
  }
}

void specify_fold(const Button& button) {
  const TagSet segments = UI_ROUTE_gather_preselected_objects(button);
  // Only exactly one segment is edited: with two preselected, Fold opens empty just as with none.
  if (segments.size() != 1) {
    UIFW_create_command(kFoldCommand);
  } else if (UI_ROUTE_check_set_stock_components_loaded(segments,
                                                        UI_ROUTE_ask_button_label(button))) {
    UIFW_edit_with_undo_command(kFoldCommand, {}, segments);
  }
}

void arrange_path(const Button& button) {
  const Tag object = UI_ROUTE_ask_single_preselected_object(button);
  if (!UI_ROUTE_is_assembly_fully_loaded()) return;
  // The flag beside the object says whether there is one, so an empty selection arrives as the
  // null tag with false.
  UIFW_create_command("KXS::RoutingUI::Electrical::PathArrangement", {},
                      PathArrangementInput{object, object != kNullTag});
}

void position_splices(const Button& button) {
  const TagSet splices = UI_ROUTE_gather_preselected_objects(button);
  if (splices.empty()) {
    UIFW_create_command(kSpliceCommand);
    return;
  }
  // Three splices give three edit commands in turn, each started from the splice's point, not from
  // the splice itself.
  for (const Tag splice : splices) {
    UIFW_edit_with_undo_command(kSpliceCommand,
                                KXS::Routing::Electrical::GetSplicePointFromObject(splice));
  }
}

void UI_ROUTE_ELEC_create_terminals_cb() {
  route_create_terminals(
      {ROUTE_ask_app_view_route_list_configuration(ROUTE_ask_current_app_view())});
}
