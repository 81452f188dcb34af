// The run node's menus and the dispatch of their commands: every run command works on the runs
// selected in the tree, and "the first run" is the first of them.
#include <algorithm>

#include "framework/services/command_entry.h"
#include "framework/services/companions.h"
#include "host/display/highlight.h"
#include "host/journal/runs.h"
#include "host/journal/update.h"
#include "host/part/assembly.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/numbering.h"
#include "host/routing/part_manager.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/routing/switches.h"
#include "host/siblings/plant_engineering.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/application_id.h"
#include "host/ui/menubar.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "lumvar/applications.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"
#include "runnav/run_nav_menu.h"
#include "runnav/run_nav_registry.h"
#include "runnav/run_nav_run_commands.h"
#include "runnav/run_nav_selection.h"
#include "runs/run_flow.h"
#include "stock/spools/generate_ids.h"

namespace KXS {
namespace {

using Entry = TL_menu_entry_s;

// The menubar's states in which a double click on a run does nothing.
constexpr int kStatesWithoutDefine[] = {kStateNavigatorBusy, kStateHostTask, kStateHostSelection,
                                        kStateDialogOpen, kStateHostTaskStep};
// The command's number doubles as the button id under which detect_spools starts its action.
constexpr ButtonId kDetectSpoolsButton = kDetectSpoolsCommand;
constexpr int kRunPositionWidth = 100;
// OnMenuCommand ignores numbers outside these two bounds. A new command needs a number between
// them, or its entry will show and do nothing.
constexpr int kMenuFirst = kHideCommand;
constexpr int kMenuLast = kSelectMemberComponentsCommand;

Entry item(int id, std::string_view label) { return RUN_NAV_menu_command(id, std::string{label}); }
// Plain separators share one id and cannot be addressed singly. The one after the spool entries
// has its own, so that hide_spool_entries can hide it.
Entry separator(int id = kSeparatorCommand) { return RUN_NAV_menu_separator(id); }

// True in the logical application and also for a logical part opened in another one. It decides
// both whether the spool entries are shown and whether a numbering plugin may be used.
bool is_logical() {
  return APP_is_current_application(ApplicationId::kLogicalRouting) ||
         ROUTE_is_object_in_logical_part(RM_ask_current_part());
}

// Stops at the first segment that carries stock. An empty selection, or one without runs, gives
// false, which greys Replace Stock.
bool has_stock(const Tags& runs) {
  for (const Tag run : runs) {
    if (!Routing::IsRun(run)) continue;
    for (const Tag segment : ROUTE_ask_run_segments(run)) {
      if (!ES_ROUTE_ask_segment_stock(segment).empty()) return true;
    }
  }
  return false;
}

bool is_single_run(const Tags& selected) {
  // The count is tested first, so front() is not reached on an empty selection.
  return selected.size() == 1 && Routing::IsRun(selected.front());
}

// Takes the logical test's outcome for both menus. In a logical part the spool commands go
// together with the separator that ends their group, and the position entries above them stay.
void hide_spool_entries(TreeMenu& menu) {
  for (const int id : {kDesignateDelimitersCommand, kDetectSpoolsCommand, kRemoveSpoolsCommand,
                       kSpoolSeparatorCommand}) {
    RUN_NAV_set_entry_hidden(menu, id, true);
  }
}

void grey(TreeMenu& menu, int id) { RUN_NAV_set_entry_flag(menu, id, Entry::kGreyed, true); }

const std::string& select_member_components_label() {
  // Looked up on the first call and kept for the rest of the session, so the reference returned
  // stays valid.
  static const std::string kLabel =
      System::L10N::Localize("SelectMemberComponentsFromRunNavigatorTitle",
                             "Select Member Components", "Routing:RunNavigator");
  return kLabel;
}

// Lists the entries in display order with their untranslated labels. get_single_menu then hides or
// greys entries by id and translates the labels last, so an id used there has to be present here.
TreeMenu single_menu_entries() {
  return {item(kHideCommand, "Hide"),
          item(kShowCommand, "Show"),
          item(kEditRunCommand, "Edit"),
          item(kRemoveDefinitionCommand, "Remove Definition"),
          separator(),
          item(kMakeActiveRunCommand, "Make Active Run"),
          item(kMakeInactiveRunCommand, "Make Inactive Run"),
          separator(),
          item(kAssignPathCommand, "Assign Path"),
          separator(),
          item(kShowFlowCommand, "Show Flow"),
          separator(),
          item(kSplitRunCommand, "Split Run"),
          separator(),
          item(kReverseFlowCommand, "Reverse Flow"),
          item(kShowRunLineCommand, "Show Run Line"),
          item(kAssignFlowCommand, "Assign Flow"),
          separator(),
          item(kRunPositionsCommand, "Run Positions"),
          item(kRemovePositionsCommand, "Remove Positions"),
          item(kDesignateDelimitersCommand, "Designate Delimiters"),
          item(kDetectSpoolsCommand, "Detect Spools"),
          item(kRemoveSpoolsCommand, "Remove Spools"),
          separator(kSpoolSeparatorCommand),
          item(kPlacePartCommand, "Place Part"),
          item(kAssignStockCommand, "Assign Stock"),
          item(kReplaceStockCommand, "Replace Stock"),
          item(kTransformPathCommand, "Transform Path"),
          item(kDeletePathCommand, "Delete Path"),
          separator(),
          item(kAttributesCommand, "Attributes..."),
          item(kHighlightConnectedCommand, "Highlight Connected"),
          item(kHighlightDisconnectedCommand, "Highlight Disconnected"),
          item(kUnhighlightAllCommand, "Unhighlight All"),
          item(kInformationCommand, "Information"),
          separator(),
          item(kNavigateToPidCommand, "Navigate to PID Symbol"),
          item(kSelectMemberComponentsCommand, "Select Member Components")};
}

// For several selected rows. Apart from Hide, Show and Information, which go to the base class,
// the entries here act on the selection as a whole; commands that use just the first run, such as
// Split Run or Show Flow, are left to the single menu.
TreeMenu multi_menu_entries() {
  return {item(kHideCommand, "Hide"),
          item(kShowCommand, "Show"),
          item(kRemoveDefinitionCommand, "Remove Definition"),
          item(kIntegrateRunsCommand, "Integrate Runs"),
          separator(),
          item(kRemovePositionsCommand, "Remove Positions"),
          item(kRemoveSpoolsCommand, "Remove Spools"),
          separator(kSpoolSeparatorCommand),
          item(kDeletePathCommand, "Delete Path"),
          separator(),
          item(kHighlightConnectedCommand, "Highlight Connected"),
          item(kHighlightDisconnectedCommand, "Highlight Disconnected"),
          item(kUnhighlightAllCommand, "Unhighlight All"),
          item(kInformationCommand, "Information")};
}

// The diagnostics of assembled runs are offered where the site supports them, on a selection that
// holds a run that Assemble brought up.
void offer_assemble_diagnostics(TreeMenu& menu, const Tags& selected) {
  // Where the site lacks support, the selection is not examined at all. Otherwise one assembled
  // run among the selected rows is enough to offer the entries.
  const bool offered = Routing::EnvironmentVariable::AreAssembleDiagnosticsSupported() &&
                       std::ranges::any_of(selected, [](Tag object) {
                         // The object must be known to be a run before it is asked whether
                         // Assemble brought it up.
                         return Routing::IsRun(object) && ROUTE_run_is_assemble_run(object);
                       });
  for (const int id :
       {kHighlightConnectedCommand, kHighlightDisconnectedCommand, kUnhighlightAllCommand}) {
    RUN_NAV_set_entry_hidden(menu, id, !offered);
  }
}

// Keeps the selection's order and drops nodes of other kinds. The pointers refer to the tree's own
// nodes and are not owned here.
std::vector<const RUN_NAV_run_node*> selected_run_nodes(const TL_tree_list& tree) {
  std::vector<const RUN_NAV_run_node*> runs;
  for (const RUN_NAV_node* node : RUN_NAV_ask_selected_nodes(tree)) {
    if (const auto* run = dynamic_cast<const RUN_NAV_run_node*>(node)) runs.push_back(run);
  }
  return runs;
}

void remove_definition(const Tags& selected) {
  // The mark is passed on to the update, so that the deletion is tied to it. It may be kNoMark
  // when the host does not allow a mark at this moment.
  const MarkId mark = RUN_NAV_set_guarded_undo_mark("Remove Definition");
  const auto update = journaled<VQOpen::Update>();
  update.AddToDeleteList(selected);
  update.DoUpdate(mark);
}

void delete_paths(const Tags& selected) {
  RUN_NAV_set_guarded_undo_mark("Delete Path");
  const auto run = journaled<VQOpen::Routing::Run>();
  for (const Tag object : selected) {
    // Rows that are not runs are skipped, while the selected runs are handled one after another
    // under the one undo mark.
    if (Routing::IsRun(object)) run.DeletePath(object);
  }
}

void remove_positions(const TL_tree_list& tree) {
  RUN_NAV_set_guarded_undo_mark("Remove Positions");
  // The nodes are gathered before the batch starts, so the writing inside works on a fixed list
  // and does not read the selection again.
  const auto nodes = selected_run_nodes(tree);
  RUN_NAV_write_attributes_in_batch([&nodes] {
    for (const RUN_NAV_run_node* node : nodes) RUN_NAV_run_remove_positions(*node);
  });
}

void detect_spools(Tag first_run) {
  RUN_NAV_set_guarded_undo_mark("Detect Spools");
  // The action started below takes no arguments, so the run has to be handed over first.
  UI_ROUTE_set_spool_ids_run(first_run);
  RUN_NAV_write_attributes_in_batch(
      [] { UI_ROUTE_enter_button_action(kDetectSpoolsButton, UI_ROUTE_generate_spool_ids); });
}

// Each run node fills its sets before the spool ids go, so that a collapsed run loses them too.
void remove_spools(const TL_tree_list& tree) {
  RUN_NAV_set_guarded_undo_mark("Remove Spools");
  const auto nodes = selected_run_nodes(tree);
  // A separate pass over all nodes, finished before the batch removes the first spool id.
  for (const RUN_NAV_run_node* node : nodes) node->build_item_sets();
  RUN_NAV_write_attributes_in_batch([&nodes] {
    for (const RUN_NAV_run_node* node : nodes) {
      RUN_NAV_run_remove_characteristic(charx_title::kSpoolId, *node);
    }
  });
}

// The layout's "Run Position" column is shown at its width, made when there is none; the tree
// gains it, and the rows' cells follow when the rows are refreshed.
void show_run_position_column(const RUN_NAV_module_root& root, const RUN_NAV_nav& navigator) {
  auto columns = root.ask_column_data();
  const auto found = std::ranges::find_if(columns, [](const NAV_column* column) {
    // Type and title must both match, the title without regard to case, so a column that differs
    // only in capitals is reused and no second one is made.
    return column->ask_type() == kAttributeColumn &&
           equals_ignoring_case(column->ask_title(), charx_title::kRunPosition);
  });
  const NAV_column* column = found != columns.end() ? *found : nullptr;
  if (!column) {
    column = &RUN_NAV_create_column();
    RUN_NAV_init_column(*column, kAttributeColumn, charx_title::kRunPosition);
    columns.push_back(column);
    // The list above is a local copy, so a new column reaches the module root only through this
    // call.
    root.set_column_data(columns);
  }
  // Set for a found column as well as a new one: the command brings a hidden column back and
  // resets a changed width to 100.
  column->set_width(kRunPositionWidth);
  column->set_shown(true);
  navigator.align_columns();
}

void number_with_plugin(const RUN_NAV_run_node& clicked,
                        const UI_ROUTE_position_numbering_fn& plugin) {
  RUN_NAV_set_undo_mark("Run Positions");
  // The node has to be filled before its targets are asked for; a run that was never expanded
  // would otherwise have no children to offer.
  RUN_NAV_fill_run_node(clicked);
  const Tags targets = RUN_NAV_run_position_targets(clicked);
  // A run without targets ends here, before the plugin is handed any input. The undo mark has been
  // set by then and stays.
  if (targets.empty()) return;
  // The action below takes no arguments, so the plugin and its targets are stored first and read
  // when the action runs.
  UI_ROUTE_set_run_positions_input(plugin, targets);
  UI_ROUTE_enter_button_action(kNoButton, UI_ROUTE_run_positions);
}

// Rows of another kind among the selection are passed over.
void number_built_in(const TL_tree_list& tree) {
  const RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  const RUN_NAV_nav* navigator = root ? root->ask_run_nav() : nullptr;
  if (!navigator) return;
  RUN_NAV_set_guarded_undo_mark("Run Positions");
  show_run_position_column(*root, *navigator);
  const auto nodes = selected_run_nodes(tree);
  // The two counts differ when the selection holds a row that is not a run. That is reported, and
  // the runs that were found are still numbered.
  ERROR_assert(nodes.size() == RUN_NAV_ask_selected_nodes(tree).size(), "runNode != NULL");
  // Every row's cells are refreshed with the columns at the end, so the batch refreshes none of
  // its own; numbering changes no row's icons or check box.
  RUN_NAV_write_attributes_in_batch(
      [&nodes] {
        for (const RUN_NAV_run_node* node : nodes) {
          // The order matters: removing the titles needs the children to exist, and it has to come
          // before numbering or it would wipe the new positions.
          RUN_NAV_make_run_children(*node);
          RUN_NAV_run_remove_position_titles(*node);
          // The result is not used. A run that cannot be numbered has lost its old positions by
          // now, and the loop goes on with the next run.
          RUN_NAV_run_set_positions(*node);
        }
      },
      BatchRefresh::kRebuildsOnly);
  // Comes after the batch, so the cells are filled once, from the finished numbers, for all the
  // runs together.
  navigator->update_column_cells();
}

void run_positions(const TL_tree_list& tree, const RUN_NAV_run_node& clicked) {
  const UI_ROUTE_position_numbering_fn plugin =
      ROUTE_resolve_numbering_plugin("ROUTE_RUN_POSITIONS");
  // The plugin numbers only the run whose menu was opened, while the built-in way numbers every
  // selected run. A logical part takes the built-in way even when a plugin is present.
  if (!is_logical() && plugin) return number_with_plugin(clicked, plugin);
  number_built_in(tree);
}

void select_member_components(const TL_tree_list& tree, Tag first_run) {
  if (const TreeItem first = tree.AskFirstItem()) tree.Select(first, false);
  for (const Tag component : ROUTE_run_ask_member_items(first_run)) {
    // Segments and other members are passed over; only part occurrences are selected as
    // components.
    if (!OCC_is_part_occurrence(component)) continue;
    const Tag in_work = RUN_NAV_get_occ_in_work_occ(component);
    // The order of the two calls matters: each component is reported deselected and then selected,
    // so it ends up selected whatever its state was before.
    PSCM_tag_deselected(in_work);
    PSCM_tag_selected(in_work);
  }
}

}  // namespace

// Builds the full list, adjusts it to the selection and translates it at the end. Without a tree
// the selection counts as empty, so Replace Stock, Split Run and Make Inactive Run are greyed and
// the diagnostics and PID entries are hidden.
TreeMenu RUN_NAV_run_node::get_single_menu() const {
  TreeMenu menu = single_menu_entries();
  if (is_logical()) hide_spool_entries(menu);
  const TL_tree_list* tree = GetTreeList();
  const Tags selected = tree ? RUN_NAV_ask_selected_objects(*tree) : Tags{};
  if (!has_stock(selected)) grey(menu, kReplaceStockCommand);
  const bool one_run = is_single_run(selected);
  // Exactly one of the two is greyed. For a single run that is not broken Assign Path goes grey
  // and Split Run stays; for a broken run, or when the selection is not one run, it is the
  // reverse.
  grey(menu, one_run && ROUTE_run_is_run_valid(selected.front()) != kRunBroken ? kAssignPathCommand
                                                                               : kSplitRunCommand);
  // The same either-or choice: an active run can only be made inactive, and in the other cases
  // only Make Active Run is left. Testing one_run first keeps front() off an empty selection.
  grey(menu, one_run && ROUTE_run_is_active(selected.front()) ? kMakeActiveRunCommand
                                                              : kMakeInactiveRunCommand);
  offer_assemble_diagnostics(menu, selected);
  // The entry needs a connection, a single run and a non-empty "piduid" on it. The command reads
  // the same attribute, so the two names have to be kept alike.
  const bool has_pid = UI_ROUTE_IsVarikConnected() && one_run &&
                       !RUN_NAV_ask_pid_attribute(selected.front(), "piduid").empty();
  RUN_NAV_set_entry_hidden(menu, kNavigateToPidCommand, !has_pid);
  TreeMenu translated = NAV_create_translated_menu(menu);
  // Replaced after the translation, because this label is localized under its own key and would
  // otherwise be overwritten. The result of the search is used unchecked, so the entry must stay
  // in single_menu_entries and keep its command number through the translation.
  std::ranges::find(translated, kSelectMemberComponentsCommand, &Entry::command)->text =
      select_member_components_label();
  return translated;
}

TreeMenu RUN_NAV_run_node::get_multi_menu() const {
  TreeMenu menu = multi_menu_entries();
  if (is_logical()) hide_spool_entries(menu);
  const TL_tree_list* tree = GetTreeList();
  const Tags selected = tree ? RUN_NAV_ask_selected_objects(*tree) : Tags{};
  // Three selected rows grey the entry, as does a first row that is not a run.
  // RUN_NAV_run_integrate checks the count again when it starts.
  if (selected.size() != 2 || !Routing::IsRun(selected.front())) {
    grey(menu, kIntegrateRunsCommand);
  }
  offer_assemble_diagnostics(menu, selected);
  return NAV_create_translated_menu(menu);
}

void RUN_NAV_run_node::OnDefaultAction(const TL_tree_list&, TreeCell) const {
  // One matching state is enough to ignore the double click. Otherwise it does the same as Edit:
  // the cell is not used, and RUN_NAV_run_define takes the first selected row.
  if (std::ranges::any_of(kStatesWithoutDefine, smUIinState)) return;
  UI_ROUTE_enter_button_action(kNoButton, RUN_NAV_run_define);
}

void RUN_NAV_run_node::OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                                     void* data) const {
  // Tested before the command number, so under such an arrangement even Hide or Information gives
  // the report and goes no further.
  if (CONFG_is_used_arrangement_ignoring_constraints()) {
    return UI_ROUTE_report_constraints_ignored();
  }
  if (command < kMenuFirst || command > kMenuLast) return;
  const Tags selected = RUN_NAV_ask_selected_objects(tree);
  // Null when nothing is selected. Commands that need a real run check this themselves before
  // using it.
  const Tag first_run = selected.empty() ? kNullTag : selected.front();
  // Starts an action that takes no arguments, so the commands sent this way read the tree's
  // selection again when they run and do not use the list gathered above.
  const auto launch = [](ButtonAction action) { UI_ROUTE_enter_button_action(kNoButton, action); };
  switch (command) {
    case kHideCommand:
    case kShowCommand:
    case kInformationCommand:
      return RUN_NAV_node::OnMenuCommand(tree, item, command, data);
    case kRemoveDefinitionCommand:
      return remove_definition(selected);
    case kAssignPathCommand:
      return launch(RUN_NAV_run_assign_path);
    case kEditRunCommand:
      return launch(RUN_NAV_run_define);
    case kAssignStockCommand:
      return launch(RUN_NAV_run_assign_stock);
    case kReplaceStockCommand:
      return launch(RUN_NAV_run_replace_stock);
    case kTransformPathCommand:
      return launch(RUN_NAV_run_transform_path);
    case kDeletePathCommand:
      return delete_paths(selected);
    case kPlacePartCommand:
      return launch(RUN_NAV_run_place_part);
    case kRunPositionsCommand:
      return run_positions(tree, *this);
    case kRemovePositionsCommand:
      return remove_positions(tree);
    case kDetectSpoolsCommand:
      return detect_spools(first_run);
    case kDesignateDelimitersCommand:
      return launch(RUN_NAV_run_designate_delimiters);
    case kRemoveSpoolsCommand:
      return remove_spools(tree);
    case kAttributesCommand:
      launch(RUN_NAV_run_attributes);
      // Runs after launch has returned, so that pending changes are brought up to date as part of
      // the same command.
      UPDATE_do_update();
      return;
    case kSplitRunCommand:
      return launch(RUN_NAV_run_split);
    case kIntegrateRunsCommand:
      return launch(RUN_NAV_run_integrate);
    case kShowFlowCommand:
      // The flow functions take no run as an argument. It has to be set before each of them is
      // called, here and in the two cases below.
      UI_ROUTE_set_flow_run(first_run);
      return route_show_run_flow();
    case kReverseFlowCommand:
      UI_ROUTE_set_flow_run(first_run);
      return route_reverse_run_flow();
    case kAssignFlowCommand:
      RUN_NAV_set_undo_mark("Assign Flow");
      UI_ROUTE_set_flow_run(first_run);
      // Passes its own command number as the button, unlike launch, which passes kNoButton.
      return UI_ROUTE_enter_button_action(kAssignFlowCommand, route_assign_flow_direction);
    case kShowRunLineCommand:
      return ROUTE_show_run_line(selected);
    case kMakeActiveRunCommand:
      // Checked here although the callee checks too: the callee sets its undo mark first and
      // raises an error for anything that is not a run, whereas this leaves quietly.
      if (Routing::IsRun(first_run)) UI_RUN_NAV_make_run_active(first_run);
      return;
    case kMakeInactiveRunCommand:
      if (Routing::IsRun(first_run)) UI_RUN_NAV_make_run_inactive(first_run);
      return;
    case kHighlightConnectedCommand:
      // Both highlight commands share one function, and the flag chooses which members are lit.
      // They take the whole selection; rows that are not runs are skipped there.
      return RUN_NAV_highlight_connected(selected, true, nat110("Highlight Connected"));
    case kHighlightDisconnectedCommand:
      return RUN_NAV_highlight_connected(selected, false, nat110("Highlight Disconnected"));
    case kUnhighlightAllCommand:
      return DSS_ATTN_clear_all();
    case kNavigateToPidCommand:
      return UI_ROUTE_ask_routevarikcomp_functions().NavigateToPidSymbolById(
          RUN_NAV_ask_pid_attribute(first_run, "piduid"));
    case kSelectMemberComponentsCommand:
      if (first_run) select_member_components(tree, first_run);
      return;
    default:
      return;
  }
}

}  // namespace KXS
