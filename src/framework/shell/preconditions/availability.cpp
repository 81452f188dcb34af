// The availability tests that look at the work part, at what it holds and at the preselection.
#include "framework/shell/preconditions/availability.h"

#include <algorithm>

#include "framework/services/companions.h"
#include "framework/services/validation.h"
#include "framework/shell/preconditions/preselection.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/mates.h"
#include "host/routing/part_manager.h"
#include "host/routing/parts_list.h"
#include "host/routing/ports.h"
#include "host/siblings/formboard.h"
#include "host/siblings/mechanical_services.h"
#include "host/system/runtime_environment.h"
#include "host/ui/assembly_ui.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"

namespace {

using namespace KXS::Routing;
using KXS::System::L10N::Localize;

constexpr auto kNoValidStock = "The displayed part has no valid stock for this operation";

// Hands the condition back, so tests can be chained with &&. The chain stops at the first one that
// fails, and the user sees one message instead of several.
bool require(bool condition, std::string_view otherwise, std::string_view title = "Information") {
  if (!condition) mtInformationDialog(title, otherwise);
  return condition;
}

bool may_edit_stock(const Button& button) {
  return UI_ROUTE_validate_button(button) && UI_ROUTE_refuse_history_free_part(button);
}

// Walks the components of the work part and their ports and stops at the first mating that is
// wanted. Ports without mating information are passed over. The parameter is a plain function
// pointer, so the lambdas given to it cannot capture anything.
bool has_mated_ports(bool (*is_wanted)(const PortMatingInfo&)) {
  for (const Tag component :
       RM_start_type_cycle_in_part(CONTEXT_ask_work_part(), EntityType::kComponent)) {
    for (const Tag port : ROUTE_ask_object_ports(component)) {
      const auto pair = ROUTE_ask_port_mating_info(port);
      if (pair && is_wanted(*pair)) return true;
    }
  }
  return false;
}

}  // namespace

// In spite of the name, true means that the command may go on, which lets may_edit_stock chain it
// with &&. UI_ROUTE_refuse_stock_component_part answers the other way round.
bool UI_ROUTE_refuse_history_free_part(const Button& button) {
  if (!PART_is_history_free(PART_ask_cm_part_of_part(CONTEXT_ask_work_part()))) return true;
  mtErrorDialog(UI_ROUTE_ask_button_label(button),
                {"Work part is in History-Free mode.",
                 "Convert the part back to History Mode using the Part Navigator."});
  return false;
}

bool has_no_quorex_bundles(const Button& button) {
  return UI_ROUTE_check_quorex_bundle_stocks(UI_ROUTE_ask_button_label(button));
}

bool UI_ROUTE_refuse_stock_component_part() {
  const Tag manager = GetPartManager(CONTEXT_ask_work_part());
  if (PartManager::GetPartType(manager) != RoutePartType::kStockComponent) return false;

  constexpr auto kContext = "Routing:Edit->Stock->Merge Stocks";
  // The texts are translated on the first refusal and kept for later ones.
  static const KXS::UString title = Localize("dialogTitle", "Information", kContext);
  static const KXS::UString text = Localize(
      "SACModeMessage", "This operation is not allowed from the stock component part.", kContext);
  mtInformationDialog(title, text);
  return true;
}

bool can_qualify_part(const Button& button) {
  return UI_ROUTE_validate_button_operation(button, CheckMask::kQualify);
}

// The order decides which refusal the user meets: the general check of the button comes first,
// then the formboard library, and the constraint solver last.
bool can_create_formboard(const Button& button) {
  return UI_ROUTE_validate_button_operation(button, CheckMask::kRootOnly) &&
         UI_ROUTE_ask_tavlacomp_functions().CanCreateFormboard() &&
         UI_ROUTE_check_constraint_solver(button);
}

bool can_run_formboard_command(const Button& button) {
  return UI_ROUTE_validate_button(button) &&
         UI_ROUTE_ask_tavlacomp_functions().CanRunFormboardCommand(
             UI_ROUTE_ask_button_label(button));
}

bool can_manage_penetrations(const Button& button) {
  // In 5HX routing the stocks are not checked for Quorex bundles. Otherwise both tests must pass.
  return validate_button_in_any_model(button) &&
         (RTENV_is_5hx_routing_enabled() || has_no_quorex_bundles(button));
}

bool can_create_bill_of_materials(const Button& button) {
  if (!UI_ROUTE_validate_button(button)) return false;
  const AppView* view = ROUTE_ask_current_app_view();
  // A current view decides alone: if it names no format part the command is refused, and the
  // site's template is not tried. The template counts only when there is no view.
  return !(view ? ROUTE_ask_app_view_bom_format_part(view) : GetBomTemplateName()).empty();
}

bool UI_ROUTE_check_editable_stocks(const Button& button, StockScope scope) {
  // The stocks are collected only after the button and the history mode have passed, so a
  // history-free part gets its own message and not the one about missing stock.
  return may_edit_stock(button) &&
         require(!StockBrowserBuilder::GetEditableStocksFromWorkPart(scope).empty(), kNoValidStock,
                 UI_ROUTE_ask_button_label(button));
}

bool UI_ROUTE_check_replaceable_stocks(const Button& button) {
  if (!may_edit_stock(button)) return false;
  if (!StockBrowserBuilder::GetReplaceableStocksFromWorkPart().empty()) return true;

  static const KXS::UString title = UI_ROUTE_ask_button_label(button);
  static const KXS::UString text =
      Localize("RoutingReplaceStock", kNoValidStock, "Routing:Edit->Stock->Replace Stocks");
  mtInformationDialog(title, text);
  return false;
}

bool UI_ROUTE_has_routing_components() {
  const Tag assembly = PART_ask_rm_part_of_part(CONTEXT_ask_work_part());
  // Either source is enough. The wider question of whether there are any components is put only
  // when the assembly has no immediate ones of the old kind.
  return !ASSY_find_immediate_old_comps(assembly).empty() || UI_ASSY__any_components();
}

bool UI_ROUTE_has_connected_ports() {
  // The predicate accepts each pair, so one port with mating information is enough.
  return has_mated_ports([](const PortMatingInfo&) { return true; });
}

bool UI_ROUTE_has_rotatable_port_pair() {
  return has_mated_ports([](const PortMatingInfo& pair) {
    // Both ports need a rotation vector. A pair in which only one has it is passed over and the
    // search goes on, so a single suitable pair anywhere in the work part suffices.
    return GetRotateVectorFlag(pair.first_port) && GetRotateVectorFlag(pair.second_port);
  });
}

bool can_move_part(const Button& button) {
  return UI_ROUTE_validate_button(button) &&
         require(UI_ROUTE_has_routing_components(),
                 "The work part does not have a valid component for this operation");
}

// Goes from the general to the particular. Without components there can be no connected ports, so
// testing for components first gives the user the message that names the real cause.
bool can_lock_part(const Button& button) {
  return UI_ROUTE_validate_button(button) &&
         require(UI_ROUTE_has_routing_components(),
                 "There are no routing components in the work part.") &&
         require(UI_ROUTE_has_connected_ports(), "There are no components with connected ports.");
}

bool can_clock_part(const Button& button) {
  // Takes in the whole of can_lock_part, messages included. The rotation test is thus reached only
  // when at least one connected port exists, which its message takes for granted.
  return can_lock_part(button) &&
         require(UI_ROUTE_has_rotatable_port_pair(),
                 "None of the connected pairs of ports has both ports with rotation vector.");
}

// Exactly one: an empty preselection and one of two objects are both refused.
bool has_one_preselected_object(const Button&) { return SEL_PSCM_ask_persistent_count() == 1; }

bool can_adopt_preselection(const Button& button) {
  // Also guards the next line, since front() needs a list that is not empty.
  if (!has_one_preselected_object(button)) return false;
  const Tag part = UI_ROUTE_ask_part_of_occurrence(SEL_PSCM_ask_tags_in_persistent_list().front());
  // The null tag is turned down before the adoption service is asked, so CanAdopt sees only real
  // parts.
  return part != kNullTag &&
         sibling<Mechanical::ServiceFactory>().GetAdoptionService().CanAdopt(part);
}
