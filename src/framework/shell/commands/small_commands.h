// The commands that are little more than one call into the host.
#pragma once

#include "framework/services/companions.h"
#include "host/siblings/plant_engineering.h"

void list_design_rules();
void list_plugins();
void list_callbacks();

void look_up_instance_names();
void UI_ROUTE_refresh_stock_definitions();
/// Asks first, since it loads the whole assembly.
void UI_ROUTE_upgrade_ports();

inline void only_heads_a_menu() {}

/// Calls the plant-engineering connection library.
template <void (KXS::Varik::IConnectionLibrary::*operation)()>
void varik() {
  (UI_ROUTE_ask_routevarikcomp_functions().*operation)();
}
