// The commands that are little more than one call into the host.
#pragma once

#include "framework/services/button_callback.h"
#include "framework/services/companions.h"
#include "host/siblings/plant_engineering.h"
#include "host/ui/block_commands.h"

void list_design_rules();
void list_plugins();
void list_callbacks();

void delete_path(const Button& button);
void UI_ROUTE_refresh_stock_definitions();
/// Asks first, since it loads the whole assembly.
void UI_ROUTE_upgrade_ports();

inline void only_heads_a_menu() {}

inline constexpr char kEndFormCommand[] = "KXS::RoutingUI::EndForm";
enum class EndFormMode { kPlace = 1, kEdit = 2, kRemove = 3 };

template <EndFormMode mode>
void opens_end_form() {
  UIFW_create_command(kEndFormCommand, {}, static_cast<int>(mode));
}

/// Calls the plant-engineering connection library.
template <void (KXS::Varik::IConnectionLibrary::*operation)()>
void varik() {
  (UI_ROUTE_ask_routevarikcomp_functions().*operation)();
}
