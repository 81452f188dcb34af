// What the three routing applications share: loading the application view, choosing the
// discipline and switching the toolbars. Their common enter and exit are exported.
#pragma once

#include <string_view>

#include "host/journal/preferences.h"
#include "host/routing/application_view.h"
#include "lumvar/applications.h"

using ApplicationKind = VQOpen::Preferences::RoutingApplicationView::AppType;

/// Loads the view that `variable` names, unless `view` is loaded already, and makes it the current
/// one. `default_file` counts only where there is no variable to ask. A failure has been shown to
/// the user and leaves `view` null, whatever the answer is.
ErrorCode UI_ROUTE_load_application_view(const char* default_file, const char* variable,
                                         AppView*& view);

/// Gives a view without a valid discipline the one that the customer default of `kind` names.
void UI_ROUTE_set_active_discipline(AppView* view, ApplicationKind kind);

/// Without penetration management in the PDM system, its buttons and the application's drop-down
/// of them are of no use.
void UI_ROUTE_withdraw_penetration_buttons(std::string_view dropdown_ticket);

void UI_ROUTE_switch_toolbars(RoutingMode mode, bool show);
inline void UI_ROUTE_show_toolbars(RoutingMode mode) { UI_ROUTE_switch_toolbars(mode, true); }
inline void UI_ROUTE_hide_toolbars(RoutingMode mode) { UI_ROUTE_switch_toolbars(mode, false); }
