// The commands of the run navigator's buttons that show the navigator, make runs and routings,
// find rows, compare runs and fold the tree. Every one starts with its own checks and undo mark:
// the host calls most of them directly, not through the routing executor.
#include "runnav/run_nav_commands.h"

#include <optional>

#include "framework/services/button_callback.h"
#include "framework/services/command_entry.h"
#include "framework/services/companions.h"
#include "framework/services/ui_helpers.h"
#include "framework/services/validation.h"
#include "host/journal/routing_system.h"
#include "host/journal/session.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/routing/run_compare.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/siblings/plant_engineering.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/messages.h"
#include "host/ui/navigators.h"
#include "host/ui/persistent_selection.h"
#include "lumvar/applications.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_run_commands.h"
#include "runnav/ui_run_nav_dialogs.h"
#include "runs/assemble_runs.h"
#include "runs/resolve_discrepancy.h"
#include "runs/run_comparison.h"

namespace {

using KXS::Routing::IsRouting;
using KXS::Routing::IsRun;

// Shared by the title and the message of UI_RUN_NAV_find_active_run, so both are looked up under
// the same localization context.
constexpr std::string_view kFindActiveRunContext = "Routing->Run Navigator->Find Active Run";

Tag work_part() { return CONTEXT_ask_work_part(); }

void open_block_command(std::string_view class_name, Tag object = kNullTag) {
  // A named local, so that the bracket lasts until the command has been created; an unnamed
  // temporary would end before the call.
  const SpecialBracket special;
  UIFW_create_command(class_name, object);
}

// Goes by the order of the selection and returns null when it holds no routing.
// UI_RUN_NAV_create_run passes the result on either way.
Tag first_selected_routing() {
  for (const Tag object : RUN_NAV_ask_tree_selection()) {
    if (IsRouting(object)) return object;
  }
  return kNullTag;
}

// Lets the user name the new routing at once, in its row's Item cell, when that cell is shown.
void edit_routing_name(Tag routing) {
  // The routing already exists at this point, so each early return only skips the naming. A column
  // of -1 means that the Item cell is not shown.
  const KXS::TL_tree_list* tree = RUN_NAV_ask_tree();
  const KXS::RUN_NAV_module_root* root = RUN_NAV_find_module_root();
  const KXS::RUN_NAV_nav* navigator = root ? root->ask_run_nav() : nullptr;
  const int column = RUN_NAV_ask_item_tl_column();
  if (!tree || !navigator || column == -1) return;
  const auto nodes = navigator->ask_object_nodes(routing);
  // The routing may have no node yet, or a node without a tree row; there is then no cell to edit.
  // Only the first node is used.
  if (nodes.empty() || !nodes.front()->GetItem()) return;
  tree->EditInPlace({nodes.front()->GetItem(), column});
}

// The one run that the selection names: a segment of it, selected alone.
Tag run_of_selected_segment() {
  const Tags selected = SEL_PSCM_ask_tags_in_persistent_list();
  // Two selected segments give null even if both belong to the same run. The owner is also checked
  // to be a run before it is returned.
  if (selected.size() != 1 || !KXS::Routing::IsSegment(selected.front())) return kNullTag;
  const Tag run = ROUTE_run_return_owning_run(selected.front());
  return IsRun(run) ? run : kNullTag;
}

// The selection is used up, unless a failure leaves it for the user to try again.
void on_run_of_selected_segment(void (*change)(Tag run)) {
  // A refusal returns before the selection is cleared, and so does an exception from `change`. A
  // selection that names no run is still cleared, with nothing changed.
  if (!RUN_NAV_may_change_work_part()) return;
  if (const Tag run = run_of_selected_segment()) change(run);
  PSCM_remove_all_objects(kAllPscmClients);
}

bool every_run_is_broken(const Tags& runs) {
  // Also true for an empty list, so a caller must test for no runs first, as UI_RUN_NAV_split_run
  // does to give each case its own message.
  return std::ranges::all_of(runs,
                             [](Tag run) { return ROUTE_run_is_run_valid(run) == kRunBroken; });
}

// The block command leaves the persistent selection as it is when it starts.
class KeptPersistentSelection {
 public:
  // Remembers the earlier setting instead of assuming false, so nested uses put back what they
  // found.
  KeptPersistentSelection() : saved_{SEL_get_skip_clearing_psls()} {
    SEL_set_skip_clearing_psls(true);
  }
  // A copy would restore the setting a second time, possibly after someone else had changed it.
  KeptPersistentSelection(const KeptPersistentSelection&) = delete;
  ~KeptPersistentSelection() { SEL_set_skip_clearing_psls(saved_); }

 private:
  bool saved_;
};

// Logs the part's routings for clean-up before the first run changes, then clears the status run
// by run. It sets no mark, so the caller must have one to undo a failure halfway.
void remove_compare_status() {
  const Tag part = work_part();
  KXS::Routing::LogRoutingsForCleanUp(part);
  for (const Tag run : ROUTE_run_ask_runs_in_part(part)) ROUTE_run_remove_compare_status(run);
}

void collapse_top_level(const KXS::TL_tree_list& tree) {
  // Steps from sibling to sibling, so only the top-level rows are folded and rows below them are
  // not visited. Rows that are RUN_NAV_node also have their own collapsed state reset.
  for (TreeItem item = tree.AskFirstItem(); item; item = tree.AskNextSibling(item)) {
    tree.Expand(item, false);
    if (const auto* node = dynamic_cast<const KXS::RUN_NAV_node*>(&tree.AskNode(item))) {
      node->reset_collapsed_node();
    }
  }
}

// Takes over a mark that the caller has already set. A std::exception from the step is logged,
// undone and reported here, and does not reach the caller. After a failure the mark is deleted
// even when `kept` is true.
void run_under_hidden_mark(MarkId mark, std::string_view name, const std::function<void()>& step,
                           bool kept = false) {
  try {
    step();
  } catch (const std::exception& caught) {
    ERROR_lprintf(formatted("%s: %s", name, caught.what()));
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
    return UI_ROUTE_show_undo_error(name);
  }
  // The step may itself have removed the mark, so its existence is tested before it is deleted.
  if (!kept && UNDO_KX_ask_mark_exist(mark)) UNDO_KX_delete_mark(mark);
}

// A failure of a journaled step takes the work part back to the step's mark.
void undo_to_journaled_mark(MarkId mark) {
  // Does nothing when the mark has gone, for example because the failed step already undid past
  // it.
  if (UNDO_KX_ask_mark_exist(mark)) journaled<VQOpen::Session>().UndoToMark(mark);
}

}  // namespace

bool RUN_NAV_may_change_work_part() {
  // The conversion check comes first, and its refusal skips the arrangement check, so the user is
  // not given both reasons at once.
  if (!UI_ROUTE_check_stock_conversion(work_part())) return false;
  if (!CONFG_is_used_arrangement_ignoring_constraints()) return true;
  UI_ROUTE_report_constraints_ignored();
  return false;
}

bool RUN_NAV_may_start(std::string_view title, bool in_subset) {
  const CheckMask mask = in_subset ? CheckMask::kDefaultAndSubset : CheckMask::kDefault;
  // The short circuit matters: when validation refuses, the work part checks do not run and report
  // nothing further.
  return UI_ROUTE_validate_operation(KXS::UString{title}, mask) && RUN_NAV_may_change_work_part();
}

void RUN_NAV_under_hidden_mark(std::string_view name, const std::function<void()>& step,
                               bool kept) {
  ErrorCode status = ErrorCode::kOk;
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, name, &status);
  // Without a mark there would be nothing to take a failure back to, so the step does not run at
  // all unless the mark was set.
  if (status == ErrorCode::kOk) run_under_hidden_mark(mark, name, step, kept);
}

// Callers use the returned mark without testing it, because a failed SetUndoMark goes to
// ERROR_internal and not into a status value.
MarkId RUN_NAV_set_journaled_mark(std::string_view name) {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Exception&) {
    ERROR_internal("UNDO_KX_set_mark fatal error");
  }
}

// Opening the navigator shows it; a later press hides or shows the one there is.
void UI_RUN_NAV_show_navigator() {
  MT_set_working_indicator(true);
  const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  if (!root) return;
  // An existing navigator is only toggled: visible becomes hidden and hidden becomes visible.
  // RUN_NAV_create_navigator is reached only when the root has none.
  if (const KXS::RUN_NAV_nav* navigator = root->ask_run_nav()) {
    return navigator->set_visible(!navigator->is_visible());
  }
  RUN_NAV_create_navigator();
}

void UI_RUN_NAV_create_run() {
  if (!RUN_NAV_may_start("Define Run")) return;
  ERROR_assert(RUN_NAV_ask_tree() != nullptr, "tree != 0");
  ErrorCode status = ErrorCode::kOk;
  // Sets the mark itself instead of calling RUN_NAV_under_hidden_mark, which would skip the step
  // without a word; here a mark that cannot be set is an internal error.
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Create Run", &status);
  if (status != ErrorCode::kOk) ERROR_internal(ERROR_decode(status));
  run_under_hidden_mark(mark, "Create Run", [] {
    open_block_command("KXS::RoutingUI::DefineRun", first_selected_routing());
  });
}

void UI_RUN_NAV_create_routing() {
  if (!RUN_NAV_may_start("Create Routing")) return;
  // The visible mark precedes the creation, so one undo by the user removes the new routing.
  // Naming comes last because it needs the routing's row.
  RUN_NAV_set_journaled_mark(nat110("Create Routing"));
  const Tag routing =
      journaled<VQOpen::Routing::RoutingSystemCollection>().CreateRoutingSystem(work_part(), "");
  edit_routing_name(routing);
}

void UI_RUN_NAV_activate_run() { on_run_of_selected_segment(UI_RUN_NAV_make_run_active); }

void UI_RUN_NAV_deactivate_run() { on_run_of_selected_segment(UI_RUN_NAV_make_run_inactive); }

void UI_RUN_NAV_split_run() {
  RUN_NAV_under_hidden_mark("Split Run", [] {
    const Tags runs = ROUTE_run_ask_runs_in_part(work_part());
    // These refusals return from the step normally, so they count as success: nothing is undone
    // and the hidden mark is simply deleted.
    if (runs.empty()) return UIFW_message("The work part should have at least one run to split");
    if (every_run_is_broken(runs)) {
      return UIFW_message("The Work Part has Runs which are broken and not valid for Splitting");
    }
    open_block_command("KXS::RoutingUI::SplitRun");
  });
}

void UI_RUN_NAV_integrate_runs() {
  RUN_NAV_under_hidden_mark("Integrate Runs", [] {
    // Counts all runs of the work part, whatever their validity; with exactly two the command
    // opens.
    if (ROUTE_run_ask_runs_in_part(work_part()).size() < 2) {
      return UIFW_message("The Work Part should have at least two Runs to Integrate");
    }
    open_block_command("KXS::RoutingUI::IntegrateRuns");
  });
}

void UI_RUN_NAV_find_run() {
  if (!RUN_NAV_may_start("Find Run")) return;
  // Shares its dialog with UI_RUN_NAV_find_item; the mode alone tells the two apart.
  RUN_NAV_under_hidden_mark("Find Run", [] { RUN_NAV_find_dialog(RunNavFindMode::kFindRun); });
}

void UI_RUN_NAV_find_item() {
  if (!RUN_NAV_may_start("Find Item")) return;
  RUN_NAV_under_hidden_mark("Find Item", [] { RUN_NAV_find_dialog(RunNavFindMode::kFindItem); });
}

void UI_RUN_NAV_find_active_run() {
  const std::string title =
      KXS::System::L10N::Localize("FindActiveRunTitle", "Find Active Run", kFindActiveRunContext);
  // Asks for the operation's validation only, without the stock conversion and arrangement checks
  // that RUN_NAV_may_start adds for commands that may change the part.
  if (!UI_ROUTE_validate_operation(KXS::UString{title}, CheckMask::kDefault)) return;
  const auto find = [&title] {
    const Tag part = work_part();
    // With no work part the run is null. A stored active run may also have been deleted since, so
    // om::is_alive decides between selecting it and telling the user that there is none.
    const Tag run = part ? ROUTE_get_mech_data_root(part).active_run : kNullTag;
    if (om::is_alive(run)) return RUN_NAV_select_run_and_routing_nodes(run, true);
    MT_user_controlled_message("RunNavNoActiveRunMsg", MessageType::kInformation, title,
                               KXS::System::L10N::Localize("RunNavNoactiveRunmessage",
                                                           "Currently no run is set as active run.",
                                                           kFindActiveRunContext));
  };
  // The last argument keeps the mark after success. The lambda holds `title` by reference, which
  // is sound because the step runs before this call returns.
  RUN_NAV_under_hidden_mark(title, find, true);
}

// A failure is told once the selection's setting is back.
void UI_RUN_NAV_find_by_attributes() {
  if (!RUN_NAV_may_start("Find by Attributes")) return;
  std::optional<ErrorCode> failure;
  {
    // The inner block ends this object's life before the error is displayed below. Only the error
    // code is carried out of it.
    const KeptPersistentSelection kept;
    try {
      open_block_command("KXS::RoutingUI::FindByAttributes");
    } catch (const KXS::Error::Exception& error) {
      failure = error.askCode();
    }
  }
  if (failure) UIFW_display_error(*failure);
}

void UI_RUN_NAV_comparison_settings() {
  if (!RUN_NAV_may_start("Compare Runs")) return;
  RUN_NAV_under_hidden_mark("Compare Runs", [] {
    // Either branch does the comparison, and the validity refresh follows under the same mark, so
    // a failing refresh takes the comparison back too.
    if (UI_ROUTE_IsVarikConnected()) {
      UI_ROUTE_ask_routevarikcomp_functions().CompareRuns();
    } else {
      UI_RUN_NAV_apply_comparison(nullptr);
    }
    UI_RUN_NAV_refresh_run_validity();
  });
}

// Uses a visible journaled mark, which stays after success so that the user can undo the
// comparison. A KXS::Error::Exception is shown, undone and not passed on; other exceptions leave
// the function.
void UI_RUN_NAV_compare_runs() {
  if (!RUN_NAV_may_start("Compare runs")) return;
  const MarkId mark = RUN_NAV_set_journaled_mark("Compare runs");
  try {
    open_block_command("KXS::RoutingUI::CompareRuns");
    UI_RUN_NAV_refresh_run_validity();
  } catch (const KXS::Error::Exception& error) {
    mtErrorDialog("Compare Runs", {ERROR_decode(error.askCode())});
    UNDO_KX_undo_to_mark_no_status(mark);
  }
}

void UI_RUN_NAV_clear_compare_status() {
  if (!RUN_NAV_may_start("Clear Compare Status")) return;
  const MarkId mark = RUN_NAV_set_journaled_mark("Clear Compare Status");
  try {
    // Statuses go first and validity is worked out afterwards. A failure in either step returns
    // the part to the mark, so runs are not left partly cleared.
    remove_compare_status();
    UI_RUN_NAV_refresh_run_validity();
  } catch (const KXS::Error::Exception&) {
    undo_to_journaled_mark(mark);
    UI_ROUTE_show_undo_error("Clear Compare Status");
  }
}

void UI_RUN_NAV_resolve_discrepancies() {
  if (!RUN_NAV_may_start("Resolve Discrepancy")) return;
  RUN_NAV_under_hidden_mark("Resolve Discrepancy", UI_RUN_resolve_discrepancy);
}

// A failure takes the work part back to the mark, is shown as a warning, and passes on.
void UI_RUN_NAV_assemble() {
  // Undoing comes before the warning, so the user sees the message with the part already restored.
  // The rethrow lets the caller know that the assembly failed.
  if (!RUN_NAV_may_start("Assemble Runs")) return;
  const MarkId mark = RUN_NAV_set_journaled_mark("Assemble Runs");
  try {
    // The rows of each run refresh once, when all its items have come, not after each of them.
    KXS::RUN_NAV_write_attributes_in_batch(UI_RUN_NAV_assemble_runs_in_work_part);
  } catch (const KXS::Error::Exception& error) {
    undo_to_journaled_mark(mark);
    UIERROR_display_warning(error.askCode(), {}, "Assemble Runs");
    throw;
  }
}

void UI_RUN_NAV_collapse_all() {
  const KXS::TL_tree_list* tree = RUN_NAV_ask_tree();
  // An empty tree returns before the status text is set, so "Collapsing..." appears only when
  // there is a row to fold.
  if (!tree || !tree->AskFirstItem()) return;
  mtStatusAreaImmediate(nat110("Collapsing..."));
  KXTL_prevent_redraw(*tree);
  collapse_top_level(*tree);
  mtStatusAreaImmediate("");
}

void UI_RUN_NAV_expand_all() { UI_ROUTE_expand_all_tree_items(RUN_NAV_ask_tree()); }

void UI_RUN_NAV_columns() {
  RUN_NAV_under_hidden_mark("Columns", [] {
    // Opened inside the step and held until the dialog returns. If the dialog throws, it is
    // released before the undo to the mark begins.
    const SpecialBracket special;
    RUN_NAV_properties_dialog(RunNavPropertiesPage::kColumns);
  });
}

void UI_RUN_NAV_properties() {
  RUN_NAV_under_hidden_mark("Properties", [] {
    const SpecialBracket special;
    RUN_NAV_properties_dialog(RunNavPropertiesPage::kGeneral);
  });
}

void UI_RUN_NAV_help(ButtonId) {
  // The context has a name so that it is still alive while HELP_context_cb runs, since that call
  // takes no argument to say which help is wanted.
  const HelpContext help{"run_navigator"};
  HELP_context_cb();
}

// Saving the columns is the whole step, so a failure there is undone and reported and does not
// escape to the host.
void UI_RUN_NAV_exit() { RUN_NAV_under_hidden_mark("Exit", RUN_NAV_save_columns); }

void UI_RUN_NAV_refresh_run_validity() {
  // Repeats the work part checks because it can be called on its own. It sets no mark: the
  // commands above call it under theirs, and another caller needs one if a failure is to be
  // undone.
  if (!RUN_NAV_may_change_work_part()) return;
  for (const Tag run : ROUTE_run_ask_runs_in_part(work_part())) {
    ROUTE_run_set_run_status(run, ROUTE_run_is_run_valid(run));
  }
}
