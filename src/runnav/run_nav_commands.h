// The commands of the run navigator's buttons: its toolbar, its background menu and the menubar
// reach them by button id. Each takes nothing and reads the navigator and the work part itself.
#pragma once

#include <functional>
#include <string_view>

#include "host/ui/menubar.h"
#include "host/undo/undo.h"

void UI_RUN_NAV_show_navigator();
void UI_RUN_NAV_create_run();
void UI_RUN_NAV_create_routing();
void UI_RUN_NAV_activate_run();
void UI_RUN_NAV_deactivate_run();
void UI_RUN_NAV_split_run();
void UI_RUN_NAV_integrate_runs();
void UI_RUN_NAV_find_run();
void UI_RUN_NAV_find_active_run();
void UI_RUN_NAV_find_item();
void UI_RUN_NAV_find_by_attributes();
void UI_RUN_NAV_comparison_settings();
void UI_RUN_NAV_compare_runs();
void UI_RUN_NAV_clear_compare_status();
void UI_RUN_NAV_resolve_discrepancies();
void UI_RUN_NAV_assemble();
void UI_RUN_NAV_collapse_all();
void UI_RUN_NAV_expand_all();
void UI_RUN_NAV_export_to_browser();
void UI_RUN_NAV_export_to_spreadsheet();
void UI_RUN_NAV_export_zeqxml();
void UI_RUN_NAV_import_runs_command();
void UI_RUN_NAV_columns();
void UI_RUN_NAV_properties();
void UI_RUN_NAV_help(ButtonId button);
void UI_RUN_NAV_exit();

/// Gives every run of the work part the validity that the routing model finds for it now.
void UI_RUN_NAV_refresh_run_validity();

/// The checks before a command of the navigator: the operation's validation with the mask's
/// bits, the stock conversion of the work part, and an arrangement that keeps its constraints.
/// A refusal has told the user why.
bool RUN_NAV_may_start(std::string_view title, bool in_subset = false);
/// The last two of them.
bool RUN_NAV_may_change_work_part();

/// Runs the step under a hidden mark of that name, which goes after success unless `kept`; a
/// failure is taken back to the mark and reported as an undone error.
void RUN_NAV_under_hidden_mark(std::string_view name, const std::function<void()>& step,
                               bool kept = false);
/// A visible mark through the journaled session, or a fatal error.
MarkId RUN_NAV_set_journaled_mark(std::string_view name);
