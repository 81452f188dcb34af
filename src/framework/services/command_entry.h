// Command entry: the checks that come before any routing command, and the ways to start one.
#pragma once

#include "host/system/tag.h"
#include "host/ui/menubar.h"

// The entry callbacks of buttons. Each runs the checks, and then the action unless it is null.

/// As a global dialog, with the undo button locked.
void UI_ROUTE_enter_button_action(ButtonId button, ButtonAction action);
/// Inside the host's special bracket.
void UI_ROUTE_enter_special_action(ButtonId button, ButtonAction action);
void UI_ROUTE_enter_direct_action(ButtonId button, ButtonAction action);

/// Runs the checks, then opens a block command on `object` as a global dialog. Without a class name
/// it does nothing at all.
void UI_ROUTE_launch_command_class(ButtonId button, const char* class_name, Tag object);

// Each answers whether the command may start, and a refusal has told the user why.
/// All the checks of the entry callbacks.
bool UI_ROUTE_may_start(ButtonId button);
bool UI_ROUTE_check_button_entry(ButtonId button);
bool UI_ROUTE_check_stock_conversion(Tag part);
bool UI_ROUTE_check_port_conversion(Tag part);

void UI_ROUTE_report_constraints_ignored();
