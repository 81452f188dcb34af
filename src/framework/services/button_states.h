// Makes buttons of the main menubar available or not, and sets its toggles.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/ui/menubar.h"

// Both pass over a name that the menubar does not know.
void UI_ROUTE_disable_button_by_name(std::string_view name);
void enable_button_by_name(std::string_view name);

/// Makes the buttons unavailable, but leaves them in their menus.
void grey_buttons(std::initializer_list<ButtonId> buttons);

/// For a button that works on stock components: it is available where the work part has or would
/// get them.
void UI_ROUTE_set_stock_component_button_availability(ButtonId button);

/// The electrical view type is the id of its toggle: `kHarnessView` or `kSystemView`.
void UI_ROUTE_set_view_type(ButtonId view_type);
ButtonId UI_ROUTE_ask_view_type();
