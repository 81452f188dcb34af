// The tests of whether a button's command may run. Each answers true when it may, and a refusal
// has told the user why, unless it says otherwise. Most begin with UI_ROUTE_validate_button.
#pragma once

#include "framework/services/button_callback.h"
#include "host/routing/stock_browser.h"

// The work part

bool UI_ROUTE_refuse_history_free_part(const Button& button);
bool has_no_quorex_bundles(const Button& button);
/// The one test that answers true for a refusal.
bool UI_ROUTE_refuse_stock_component_part();
inline bool is_outside_stock_component(const Button&) {
  return !UI_ROUTE_refuse_stock_component_part();
}

bool can_qualify_part(const Button& button);
/// Asks the formboard library too.
bool can_create_formboard(const Button& button);
bool can_run_formboard_command(const Button& button);
bool can_manage_penetrations(const Button& button);
/// Refuses without a word when the site names no format part.
bool can_create_bill_of_materials(const Button& button);

// Its stock

bool UI_ROUTE_check_editable_stocks(const Button& button, StockScope scope);
template <StockScope scope>
bool has_editable_stock(const Button& button) {
  return UI_ROUTE_check_editable_stocks(button, scope);
}
bool UI_ROUTE_check_replaceable_stocks(const Button& button);

// Its components

bool UI_ROUTE_has_routing_components();
bool UI_ROUTE_has_connected_ports();
bool UI_ROUTE_has_rotatable_port_pair();

bool can_move_part(const Button& button);
bool can_lock_part(const Button& button);
bool can_clock_part(const Button& button);

// The assembly-constraint solver

/// For the commands that need the solver.
bool UI_ROUTE_check_constraint_solver(const Button& button);
/// Tells the user why the solver is not active for the work part.
void UI_ROUTE_report_constraint_solver_reason(const KXS::UString& title);

bool can_create_path(const Button& button);
bool can_transform_path(const Button& button);
bool can_subdivide_segment(const Button& button);
/// Refuses without a word outside 5HX routing.
bool can_adopt_to_5hx(const Button& button);

// The preselection. Both refuse without a word.

bool has_one_preselected_object(const Button& button);
/// True for one component that can be converted to the next-generation model.
bool can_adopt_preselection(const Button& button);
