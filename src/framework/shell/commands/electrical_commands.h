// The electrical commands that live inside their buttons.
#pragma once

#include "framework/services/button_callback.h"

void view_netlist_history();
void erase_netlist_history();

/// Twist and Fold edit the stock of one preselected object, or open empty.
void specify_twist(const Button& button);
void specify_fold(const Button& button);

/// Nothing happens until the assembly is fully loaded.
void arrange_path(const Button& button);
/// Once for each preselected splice, or once empty.
void position_splices(const Button& button);

/// Create Terminals, handed the view's route-list configuration file.
void UI_ROUTE_ELEC_create_terminals_cb();
