// The buttons that edit the preselected feature of their kind, and otherwise make a new one.
#pragma once

#include "framework/services/button_callback.h"
#include "host/ui/block_commands.h"

inline constexpr char kEndFormCommand[] = "KXS::RoutingUI::EndForm";
enum class EndFormMode { kPlace = 1, kEdit = 2, kRemove = 3 };

template <EndFormMode mode>
void opens_end_form() {
  UIFW_create_command(kEndFormCommand, {}, static_cast<int>(mode));
}
/// Takes the object that was selected last; of a stock, the end form nearer to the pick.
void edit_end_form();

void new_duct_reinforcement(const Button& button);
void UI_ROUTE_wind_catcher(const Button& button);
void UI_ROUTE_edit_pipe_joint(const Button& button);

void UI_ROUTE_platform_creator(const Button& button);
/// The null tag unless just one is preselected.
Tag UI_ROUTE_ask_preselected_platform_feature(const Button& button);
