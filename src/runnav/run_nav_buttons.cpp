// The run navigator's buttons, apart from the routing buttons: one table, registered once with
// the host's menus whichever application comes first. Most rows are the command itself; those
// that open a dialog of their own go through the routing command entry first. Detect Spools and
// Assign Flow have neither: the run's menu launches them.
#include "framework/services/command_entry.h"
#include "host/routing/switches.h"
#include "host/system/runtime_environment.h"
#include "host/ui/menubar.h"
#include "lumvar/run_nav.h"
#include "runnav/run_nav_commands.h"
#include "runnav/run_nav_menu.h"

namespace {

using namespace KXS;

// Turns a compile-time table of buttons into host menu records and registers them a single time
// per process. A row's helper decides how a click reaches its command: through a small adapter,
// through the shared routing entry with the command passed along as the action, or not at all from
// here. On the first registration call the rows are filtered by one site switch, expanded into
// records with common flags, handed to the menus, and then, in the next-generation mode, given an
// extra hiding state by button id. Later calls return at once, so both switches count only as they
// stand at that first registration.
constexpr std::string_view kSourceFile = "ui_run_nav";
constexpr int kMenuFlags = 3;
constexpr int kRibbonFlags = 48;

// The UI states of the rows: each but Show Navigator's needs the navigator open.
constexpr int kIdleWithNavigator[] = {kStateDrawingShown, kStateHostModalTask, kStateNot,
                                      kStateRunNavigator};
// Differs from the idle list by kStateHostTask and kStateHostTaskStep. In each of these lists
// kStateNot comes directly before kStateRunNavigator; keep the two together when adding a state.
constexpr int kSessionWithNavigator[] = {kStateDrawingShown,  kStateHostTask, kStateHostTaskStep,
                                         kStateHostModalTask, kStateNot,      kStateRunNavigator};
constexpr int kModelWithNavigator[] = {kStateDrawingShown, kStateHostTask, kStateHostModalTask,
                                       kStateNot, kStateRunNavigator};
constexpr int kToolWithNavigator[] = {kStateDrawingShown,  kStateHostTask,    kStateHostTaskStep,
                                      kStateNavigatorBusy, kStateDialogOpen,  kStateHostModalTask,
                                      kStateNot,           kStateRunNavigator};
// The tool list with kRibbonEditGroup added at the end, after the negated navigator state.
constexpr int kEditWithNavigator[] = {kStateDrawingShown,  kStateHostTask,     kStateHostTaskStep,
                                      kStateNavigatorBusy, kStateDialogOpen,   kStateHostModalTask,
                                      kStateNot,           kStateRunNavigator, kRibbonEditGroup};
// Empty, so the row that opens the navigator does not depend on its being open already.
constexpr StateList kAlways{};

// In the next-generation data mode the buttons hide.
constexpr int kHiddenInNextGen[] = {kStateNextGenRouting};

// The host calls the command itself.
template <void (*command)()>
void direct(ButtonId, ButtonAction) {
  // The command is a template argument, so each one gets its own function with the host's entry
  // signature and needs nothing from the two parameters. That is why such rows can leave their
  // action null.
  command();
}

// Needs the id of the pressed button, which a command without parameters cannot receive, so its
// row is written out by hand instead of through the row helper.
void help(ButtonId button, ButtonAction) { UI_RUN_NAV_help(button); }

// An aggregate filled by position: the helpers and the handwritten help row rely on the order of
// these fields.
struct Row {
  ButtonId id;
  // A view, not a copy; the table passes string literals, which live as long as the program.
  std::string_view name;
  StateList states;
  ButtonEntry entry;
  // Stays null unless the entry is the shared routing one, which is given the command here.
  ButtonAction action = nullptr;
};

template <void (*command)()>
constexpr Row row(ButtonId id, std::string_view name, StateList states) {
  return {id, name, states, direct<command>};
}

template <void (*command)()>
constexpr Row entered(ButtonId id, std::string_view name, StateList states) {
  // Here the entry is the same for every such row and only the action differs, the reverse of the
  // direct rows. For Create Run, the entry is UI_ROUTE_enter_button_action and the action is
  // UI_RUN_NAV_create_run.
  return {id, name, states, UI_ROUTE_enter_button_action, command};
}

constexpr Row launched_by_menu(ButtonId id, std::string_view name, StateList states) {
  // Entry and action are both null, yet the row is still registered, so the button has its name
  // and states like the others.
  return {id, name, states, nullptr};
}

// In the order of their registration.
constexpr Row kRows[] = {
    row<UI_RUN_NAV_show_navigator>(kShowNavigatorCommand, "KX_RUN_NAV_SHOW_NAV", kAlways),
    entered<UI_RUN_NAV_create_run>(kCreateRunCommand, "KX_RUN_NAV_CREATE_RUN", kEditWithNavigator),
    row<UI_RUN_NAV_create_routing>(kCreateRoutingCommand, "KX_RUN_NAV_CREATE_ROUTING",
                                   kEditWithNavigator),
    row<UI_RUN_NAV_activate_run>(kMakeActiveRunCommand, "KX_RUN_NAV_ACTIVE_RUN",
                                 kEditWithNavigator),
    row<UI_RUN_NAV_deactivate_run>(kMakeInactiveRunCommand, "KX_RUN_NAV_INACTIVE_RUN",
                                   kEditWithNavigator),
    row<UI_RUN_NAV_split_run>(kSplitRunCommand, "KX_RUN_NAV_SPLIT_RUN", kEditWithNavigator),
    row<UI_RUN_NAV_integrate_runs>(kIntegrateRunsCommand, "KX_RUN_NAV_INTEGRATE_RUNS",
                                   kEditWithNavigator),
    row<UI_RUN_NAV_find_run>(kFindRunCommand, "KX_RUN_NAV_FIND_RUN", kToolWithNavigator),
    row<UI_RUN_NAV_find_active_run>(kFindActiveRunCommand, "KX_RUN_NAV_FIND_ACTIVE_RUN",
                                    kToolWithNavigator),
    row<UI_RUN_NAV_find_item>(kFindItemCommand, "KX_RUN_NAV_FIND_ITEM", kToolWithNavigator),
    row<UI_RUN_NAV_find_by_attributes>(kFindByAttributesCommand, "KX_RUN_NAV_FIND_BY_ATTRIBUTE",
                                       kToolWithNavigator),
    entered<UI_RUN_NAV_comparison_settings>(kComparisonSettingsCommand,
                                            "KX_RUN_NAV_COMPARISON_SETTINGS", kToolWithNavigator),
    entered<UI_RUN_NAV_compare_runs>(kCompareCommand, "KX_RUN_NAV_COMPARE_RUNS",
                                     kToolWithNavigator),
    row<UI_RUN_NAV_clear_compare_status>(kClearCompareStatusCommand,
                                         "KX_RUN_NAV_CLEAR_COMPARE_STATUS", kIdleWithNavigator),
    entered<UI_RUN_NAV_resolve_discrepancies>(
        kResolveDiscrepanciesCommand, "KX_RUN_NAV_RESOLVE_DISCREPANCIES", kToolWithNavigator),
    entered<UI_RUN_NAV_assemble>(kAssembleCommand, "KX_RUN_NAV_ASSEMBLE", kToolWithNavigator),
    row<UI_RUN_NAV_collapse_all>(kCollapseAllCommand, "KX_RUN_NAV_COLLAPSE_ALL",
                                 kIdleWithNavigator),
    row<UI_RUN_NAV_expand_all>(kExpandAllCommand, "KX_RUN_NAV_EXPAND_ALL", kIdleWithNavigator),
    row<UI_RUN_NAV_export_to_browser>(kExportToBrowserCommand, "KX_RUN_NAV_EXPORT_TO_BROWSER",
                                      kIdleWithNavigator),
    row<UI_RUN_NAV_export_to_spreadsheet>(kExportToSpreadsheetCommand,
                                          "KX_RUN_NAV_EXPORT_TO_SPREADSHEET", kIdleWithNavigator),
    row<UI_RUN_NAV_export_zeqxml>(kExportZeqxmlCommand, "KX_RUN_NAV_EXPORT_ZEQXML",
                                  kIdleWithNavigator),
    row<UI_RUN_NAV_import_runs_command>(kImportRunsCommand, "KX_RUN_NAV_IMPORT_RUNS",
                                        kIdleWithNavigator),
    row<UI_RUN_NAV_columns>(kConfigureColumnsCommand, "KX_RUN_NAV_COLUMNS", kSessionWithNavigator),
    row<UI_RUN_NAV_properties>(kPropertiesCommand, "KX_RUN_NAV_PROPERTIES", kSessionWithNavigator),
    {kHelpCommand, "KX_RUN_NAV_HELP", kIdleWithNavigator, help},
    row<UI_RUN_NAV_exit>(kExitCommand, "KX_RUN_NAV_EXIT", kModelWithNavigator),
    launched_by_menu(kDetectSpoolsCommand, "KX_RUN_NAV_DETECT_SPOOLS", kToolWithNavigator),
    launched_by_menu(kAssignFlowCommand, "KX_RUN_NAV_ASSIGN_FLOW", kToolWithNavigator),
};

MB_standard_buttons_t record_of(const Row& row) {
  // Designated initializers must follow the order in which the record declares its members. The
  // source name, kind and both flags are the same for every button; the rest comes from the row.
  return {.id = row.id,
          .kind = MB_standard_buttons_t::Kind::kPush,
          .name = row.name,
          .source_file = kSourceFile,
          .states = row.states,
          .menu_flags = kMenuFlags,
          .ribbon_flags = kRibbonFlags,
          .entry = row.entry,
          .action = row.action};
}

// The export to ZEQXML has a row only while the site offers it.
std::vector<MB_standard_buttons_t> records() {
  // Asked once before the loop, so one answer holds for the whole table.
  const bool with_export = KXS::Routing::EnvironmentVariable::IsExportRunToZeqXlmEnabled();
  std::vector<MB_standard_buttons_t> records;
  for (const Row& row : kRows) {
    // Only the ZEQXML row can be dropped; the others keep their order, so with the switch off
    // Import Runs directly follows Export to Spreadsheet.
    if (row.id != kExportZeqxmlCommand || with_export) records.push_back(record_of(row));
  }
  return records;
}

}  // namespace

void RUN_NAV_register_buttons() {
  static bool registered = false;
  if (registered) return;
  const std::vector<MB_standard_buttons_t> table = records();
  MB_register_standard_buttons(table);
  if (RTENV_is_5hx_routing_enabled()) {
    // Walks the filtered records rather than kRows, so a button that was left out above gets no
    // hiding state either.
    for (const MB_standard_buttons_t& record : table) {
      MB_add_visibility_states(kHiddenInNextGen, record.id);
    }
  }
  // Set last: if a step above throws, the flag stays false and the next call starts again from the
  // beginning.
  registered = true;
}
