// Registers the routing buttons with the host's menus. All belong to the mechanical application,
// whichever application is initialized first, and each is registered once in a process.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "host/ui/menubar.h"

struct ButtonRow;

/// The mechanical application's own buttons, and the common and drafting ones.
void UI_ROUTE_MECH_register_buttons();
/// Those that the electrical and logical applications share with it.
void UI_ROUTE_register_common_buttons();

/// The electrical application's own buttons and those it shares. Only the first call counts.
void UI_ROUTE_ELEC_register_buttons();
/// The formboard buttons, which belong to the electrical application and to drafting.
void UI_ROUTE_ELEC_register_formboard_buttons();
/// The logical application's own buttons and those it shares. Only the first call counts.
void UI_ROUTE_LGCL_register_buttons();

/// Hides the button in next-generation routing, unless it is one of those that are kept.
void UI_ROUTE_add_next_gen_visibility(ButtonId button, std::string_view name);
/// Hides the button outside 5HX routing.
void UI_ROUTE_add_adoption_visibility(ButtonId button);

/// Every row of the button tables, each registered by one of the registrations above.
std::vector<const ButtonRow*> all_button_rows();

bool UI_ROUTE_is_kept_next_gen_button(std::string_view name);
const std::set<std::string_view>& UI_ROUTE_ask_kept_next_gen_buttons();
