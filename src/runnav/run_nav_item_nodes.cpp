// The menus and commands of the routing, run item, component item and stock item rows: renaming
// and removing routings, moving runs between them, and centring, replacing, removing and editing
// the parts and stocks of runs.
#include <algorithm>
#include <unordered_set>

#include "framework/services/command_entry.h"
#include "framework/services/companions.h"
#include "host/display/redraw.h"
#include "host/geometry/update.h"
#include "host/journal/displayable_object.h"
#include "host/journal/routing_system.h"
#include "host/journal/runs.h"
#include "host/part/occurrences.h"
#include "host/routing/part_manager.h"
#include "host/routing/placement.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/siblings/plant_engineering.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/persistent_selection.h"
#include "lumvar/applications.h"
#include "lumvar/parts.h"
#include "lumvar/view.h"
#include "parts/replace/replace_part.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_menu.h"
#include "runnav/run_nav_run_commands.h"
#include "runnav/run_nav_selection.h"

namespace KXS {
namespace {

using Entry = TL_menu_entry_s;

constexpr int kReplacePartFlag = 1;

// The label is plain English here. It is translated when the finished menu goes through
// NAV_create_translated_menu, so each menu built from these entries has to pass through that call.
Entry item(int id, std::string_view label, unsigned flags = 0) {
  return RUN_NAV_menu_command(id, std::string{label}, flags);
}
Entry separator() { return RUN_NAV_menu_separator(); }

Tags selected_of(const TL_tree_list& tree) { return RUN_NAV_ask_selected_objects(tree); }

// True only with the connection up and exactly one selected object that has a non-empty "piduid".
// The size is tested before front() is called, as front() needs an element. Callers rely on this
// too: once the answer is true, they may use selected.front() themselves.
bool has_pid(const Tags& selected) {
  return UI_ROUTE_IsVarikConnected() && selected.size() == 1 &&
         !RUN_NAV_ask_pid_attribute(selected.front(), "piduid").empty();
}

// The common ones go to the node base; the others act on the selection.
bool is_common(int command) {
  return command == kHideCommand || command == kShowCommand || command == kInformationCommand;
}

// The objects go over as a count and an array. An empty selection gives a count of 0 and a pointer
// that may be null.
void center(const Tags& objects) {
  UI_ROUTE_center_routing_objects(static_cast<int>(objects.size()), objects.data());
}
void fit(const Tags& objects) {
  UI_ROUTE_fit_routing_objects(static_cast<int>(objects.size()), objects.data());
}

// Centering and fitting the view act alike on the selection of every kind of row.
bool view_command(int command, const Tags& selected) {
  // The result tells the caller whether the command was dealt with here. On true, the row's
  // OnMenuCommand returns before its own switch.
  if (command == kCenterSelectedCommand) center(selected);
  if (command == kFitViewCommand) fit(selected);
  return command == kCenterSelectedCommand || command == kFitViewCommand;
}

// Lets the single-object commands run on an empty selection without calling front() on it. They
// pass kNullTag on instead.
Tag first_of(const Tags& objects) { return objects.empty() ? kNullTag : objects.front(); }

// Routing rows

void remove_routing_definitions(const Tags& selected) {
  // The mark is set before the first object is logged, so that undo reaches back to the state
  // before the removal.
  RUN_NAV_set_guarded_undo_mark("Remove Definition");
  // The loop only logs the objects. One update after it deals with them together, rather than one
  // update for each object.
  for (const Tag object : selected) UPDATE_log_entity_to_delete(object);
  UPDATE_do_update();
}

void delete_runs_of_routings(const Tags& selected) {
  RUN_NAV_set_guarded_undo_mark("Delete Runs");
  for (const Tag routing : selected) {
    // Tested afresh for each routing, because deleting an earlier one may have changed what is
    // left of the selection. A dead tag must be ruled out before IsRouting is asked about it, and
    // selected objects of another kind are skipped.
    if (om::is_alive(routing) && Routing::IsRouting(routing)) {
      ROUTE_delete_routing_and_runs(routing);
    }
  }
}

void rename_in_place(const TL_tree_list& tree, TreeItem item) {
  // A column of -1 means that the tree has no item column, and then no edit starts. Otherwise the
  // edit is on the same column that OnBeginLabelEdit admits, and the new text arrives in
  // OnEndLabelEdit, which does the renaming.
  const int column = RUN_NAV_ask_item_tl_column();
  if (column != -1) tree.EditInPlace({item, column});
}

// Component rows

void flip_components(const Tags& selected, const RUN_NAV_run_node* node) {
  RUN_NAV_set_undo_mark("Flip Component");
  // A flip is made in a run, so without a run node there is nothing to do.
  if (!node) return;
  const auto run = journaled<VQOpen::Routing::Run>();
  // The run is that of the row which received the command, and each selected object is flipped in
  // that one run.
  for (const Tag object : selected) run.FlipComponent(node->AskObject(), object);
}

// The replacement works on instances, so each selected part occurrence is turned into its instance
// first. Other objects drop out: two components and a stock give two instances. If none remain,
// the replacement is not started.
void replace_parts(const Tags& occurrences) {
  Tags instances;
  for (const Tag object : occurrences) {
    if (OCC_is_part_occurrence(object)) instances.push_back(OCC_ask_instance_of_part_occ(object));
  }
  if (instances.empty()) return;
  route_replace_parts_from_navigator(instances, {}, kReplacePartFlag);
}

}  // namespace

// What the menus of item rows start.

void RUN_NAV_replace_selected_parts() { replace_parts(RUN_NAV_ask_tree_selection()); }

// Each part goes once, and each run it left is told once.
void RUN_NAV_remove_selected_parts() {
  const TL_tree_list* tree = RUN_NAV_ask_tree();
  if (!tree) return;
  Tags parts;
  Tags runs;
  // The sets answer only whether a tag was met before, while the vectors keep the order of the
  // rows. One component selected in two rows, under run A and run B, gives one part to remove but
  // two runs to tell.
  std::unordered_set<Tag> parts_met;
  std::unordered_set<Tag> runs_met;
  for (const RUN_NAV_node* node : RUN_NAV_ask_selected_nodes(*tree)) {
    const Tag object = node->AskObject();
    // An object that is dead or already logged to delete is not removed a second time. Its run is
    // still collected below, since that step does not depend on this test.
    const bool removable = om::is_alive(object) && !UPDATE_is_entity_logged_to_delete(object);
    if (removable && parts_met.insert(object).second) parts.push_back(object);
    // The runs are gathered before the removal, while the nodes still lead from each part to its
    // run.
    const RUN_NAV_run_node* run = RUN_NAV_ask_owning_run_node(*node);
    if (run && runs_met.insert(run->AskObject()).second) runs.push_back(run->AskObject());
  }
  // With nothing to remove, the runs are not told of an edit either.
  if (parts.empty()) return;
  ROUTE_remove_parts(parts);
  for (const Tag run : runs) {
    // The removal may have ended a run or logged it to delete, so each one is tested again before
    // the event is fired for it.
    if (om::is_alive(run) && !UPDATE_is_entity_logged_to_delete(run)) {
      ROUTE_run_edited_reason().fire(run);
    }
  }
}

void RUN_NAV_edit_characteristics_of(const Tags& objects) {
  // The bracket lasts until the function returns, so it is open while the command is started.
  const ExceptionBracket bracket;
  UIFW_edit_with_undo_command("KXS::RoutingUI::EditCharacteristics",
                              TagSet{objects.begin(), objects.end()});
}

// Routing rows

TreeMenu RUN_NAV_routing_node::get_single_menu() const {
  TreeMenu menu{item(kHideCommand, "Hide"),
                item(kShowCommand, "Show"),
                item(kRenameCommand, "Rename", Entry::kDefault),
                item(kRemoveDefinitionCommand, "Remove Definition"),
                separator(),
                item(kCreateRunCommand, "Create Run"),
                item(kDeleteRunsCommand, "Delete Runs"),
                separator(),
                item(kNavigateToPidCommand, "Navigate to PID Symbol"),
                separator(),
                item(kInformationCommand, "Information")};
  const TL_tree_list* tree = GetTreeList();
  // A node without a tree counts as having nothing selected. has_pid then returns false and the
  // PID entry is hidden.
  const Tags selected = tree ? selected_of(*tree) : Tags{};
  // front() is valid here because has_pid returns true only for a selection of one. The order of
  // the two tests must stay.
  const bool pid = has_pid(selected) && Routing::IsRouting(selected.front());
  RUN_NAV_set_entry_hidden(menu, kNavigateToPidCommand, !pid);
  return NAV_create_translated_menu(menu);
}

// Rename, Create Run and the PID entry are left out. Rename edits a single row, and has_pid
// refuses more than one object.
TreeMenu RUN_NAV_routing_node::get_multi_menu() const {
  return NAV_create_translated_menu({item(kHideCommand, "Hide"), item(kShowCommand, "Show"),
                                     item(kRemoveDefinitionCommand, "Remove Definition"),
                                     separator(), item(kDeleteRunsCommand, "Delete Runs"),
                                     separator(), item(kInformationCommand, "Information")});
}

void RUN_NAV_routing_node::OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                                         void* data) const {
  // The base handles these three itself, so they leave before the selection is read.
  if (is_common(command)) return RUN_NAV_node::OnMenuCommand(tree, item, command, data);
  const Tags selected = selected_of(tree);
  switch (command) {
    // The menu entry and the menu bar button share one id, so the command is passed on by pressing
    // that button.
    case kCreateRunCommand:
      (void)MB_activate_button(kCreateRunCommand);
      return;
    // Rename works on the row that received the command, not on the selection.
    case kRenameCommand:
      return rename_in_place(tree, item);
    case kRemoveDefinitionCommand:
      return remove_routing_definitions(selected);
    case kDeleteRunsCommand:
      return delete_runs_of_routings(selected);
    // The menu shows this entry only when has_pid holds. If the selection is empty all the same,
    // first_of supplies kNullTag.
    case kNavigateToPidCommand:
      return UI_ROUTE_ask_routevarikcomp_functions().NavigateToPidSymbolById(
          RUN_NAV_ask_pid_attribute(first_of(selected), "piduid"));
    default:
      return;
  }
}

// Only the item column can be edited. rename_in_place opens its edit on that same column, so the
// two have to agree.
bool RUN_NAV_routing_node::OnBeginLabelEdit(const TL_tree_list&, TreeCell cell) const {
  return cell.column == RUN_NAV_ask_item_tl_column();
}

LabelEditResult RUN_NAV_routing_node::OnEndLabelEdit(const TL_tree_list&, TreeCell,
                                                     std::string_view text) const {
  // The mark comes before the journaled call, so that undo takes the new name back.
  RUN_NAV_set_guarded_undo_mark("Rename");
  journaled<VQOpen::Routing::RoutingSystem>().RenameRouting(AskObject(), std::string{text});
  return LabelEditResult::kAccepted;
}

// Only a run of another routing moves here.
NAV_node::DropAnswer RUN_NAV_routing_node::kxIsDropValid(const NAV_node& dragged) const {
  const auto* node = dynamic_cast<const RUN_NAV_run_node*>(&dragged);
  // The cast gives null for a row that is not a run, and this is tested first because the second
  // half uses the node. A run already in this routing is refused, as the drop would change
  // nothing.
  if (!node || ROUTE_ask_run_routing(node->AskObject()) == AskObject()) return kDropRefused;
  return kDropAccepted;
}

void RUN_NAV_routing_node::kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree,
                                         TreeCell, TreeCell target) const {
  // This cast admits more kinds of row than the one in kxIsDropValid. The test for a run of
  // another routing is made there and is not repeated here.
  const auto* node = dynamic_cast<const RUN_NAV_node*>(&dragged);
  if (!node) return;
  RUN_NAV_set_guarded_undo_mark("Edit Routing");
  ROUTE_run_add_run_to_routing(AskObject(), node->AskObject());
  // Adding the run can change the tree's rows, so the target is checked before it is expanded to
  // show what it received.
  if (tree.IsItemAlive(target.item)) tree.Expand(target.item, true);
}

// Run item rows

TreeMenu RUN_NAV_run_item_node::get_single_menu() const { return RUN_NAV_common_menu(); }
TreeMenu RUN_NAV_run_item_node::get_multi_menu() const { return RUN_NAV_common_menu(); }

// Component rows

TreeMenu RUN_NAV_comp_item_node::get_single_menu() const {
  TreeMenu menu{item(kHideCommand, "Hide"),
                item(kShowCommand, "Show"),
                item(kCenterSelectedCommand, "Center Selected", Entry::kDefault),
                item(kFitViewCommand, "Fit View to Selected"),
                separator(),
                item(kReplacePartCommand, "Replace Part"),
                item(kRemovePartCommand, "Remove Part"),
                item(kFlipComponentCommand, "Flip Component"),
                item(kEditCharacteristicsCommand, "Edit Characteristics"),
                separator(),
                item(kUnassignCommand, "Unassign"),
                item(kNavigateTo3dCommand, "Navigate to 3D Object"),
                item(kNavigateToPidCommand, "Navigate to PID Symbol"),
                separator(),
                item(kInformationCommand, "Information")};
  const TL_tree_list* tree = GetTreeList();
  const Tags selected = tree ? selected_of(*tree) : Tags{};
  // The answer depends on the whole selection as well as on the run that owns this row, so it is
  // worked out each time the menu is built.
  RUN_NAV_set_entry_hidden(menu, kFlipComponentCommand,
                           !RUN_NAV_can_flip_components(RUN_NAV_ask_owning_run_node(*this)));
  const bool pid = has_pid(selected);
  RUN_NAV_set_entry_hidden(menu, kUnassignCommand, !pid);
  RUN_NAV_set_entry_hidden(menu, kNavigateToPidCommand, !pid);
  // pid comes first because it guarantees the one object that front() needs. A component with a
  // "piduid" but no "deviceuid" is offered Unassign and Navigate to PID Symbol, but not Navigate
  // to 3D Object.
  const bool device = pid && !RUN_NAV_ask_pid_attribute(selected.front(), "deviceuid").empty();
  RUN_NAV_set_entry_hidden(menu, kNavigateTo3dCommand, !device);
  return NAV_create_translated_menu(menu);
}

// The three entries that rest on PID attributes are missing, since has_pid accepts only a single
// object. No entry is marked as the default.
TreeMenu RUN_NAV_comp_item_node::get_multi_menu() const {
  TreeMenu menu{item(kHideCommand, "Hide"),
                item(kShowCommand, "Show"),
                item(kCenterSelectedCommand, "Center Selected"),
                item(kFitViewCommand, "Fit View to Selected"),
                separator(),
                item(kReplacePartCommand, "Replace Part"),
                item(kRemovePartCommand, "Remove Part"),
                item(kFlipComponentCommand, "Flip Component"),
                item(kEditCharacteristicsCommand, "Edit Characteristics"),
                separator(),
                item(kInformationCommand, "Information")};
  RUN_NAV_set_entry_hidden(menu, kFlipComponentCommand,
                           !RUN_NAV_can_flip_components(RUN_NAV_ask_owning_run_node(*this)));
  return NAV_create_translated_menu(menu);
}

// A selected component of the run, or one whose ports all are its members, can be flipped; a
// component with a port outside the run cannot.
bool RUN_NAV_can_flip_components(const RUN_NAV_run_node* node) {
  // The null test must come first, as the node is used right after it. A node whose object is not
  // a run can flip nothing.
  if (!node || !Routing::IsRun(node->AskObject())) return false;
  const Tag run = node->AskObject();
  const TL_tree_list* tree = node->GetTreeList();
  for (const Tag object : tree ? selected_of(*tree) : Tags{}) {
    if (!OCC_is_part_occurrence(object)) continue;
    // A member settles the answer at once, and its ports need no look.
    if (Routing::GetRunItemType(run, object) == RunItemKind::kMember) return true;
    // For a component that is not itself a member, its ports decide. With ports P1 and P2 and only
    // P1 a member of the run, P2 gives false and Flip Component is hidden.
    for (const Tag port : ROUTE_get_extracted_ports_of_part_occ(object)) {
      if (Routing::GetRunItemType(run, port) != RunItemKind::kMember) return false;
    }
  }
  // Also reached when there is no tree, when nothing is selected or when the selection holds no
  // part occurrence, so in those cases the entry stays visible.
  return true;
}

void RUN_NAV_comp_item_node::OnInsertIntoTree(const TL_tree_list& tree, TreeItem row) const {
  // The base inserts the row first, and only then can it be selected below.
  RUN_NAV_node::OnInsertIntoTree(tree, row);
  const Tag component = AskObject();
  // The graphics selection may hold the component itself or its occurrence in the work part, so
  // both are looked up.
  if (PSCM_is_on_list(true, component) ||
      PSCM_is_on_list(true, RUN_NAV_get_occ_in_work_occ(component))) {
    tree.Select(row, true);
  }
}

// A default action does the same as Center Selected, the entry marked as default in the single
// menu. It takes the whole selection, not just the cell's row.
void RUN_NAV_comp_item_node::OnDefaultAction(const TL_tree_list& tree, TreeCell) const {
  center(selected_of(tree));
}

// The component goes to the graphics window's selection; the row lights nothing itself.
void RUN_NAV_comp_item_node::OnSelected(const TL_tree_list&, TreeCell, bool selected) const {
  const Tag in_work = RUN_NAV_get_occ_in_work_occ(AskObject());
  // Adding and removing use the same form of the component, its occurrence in the work part.
  // OnInsertIntoTree looks for that form too, so a row inserted later comes in selected again.
  selected ? PSCM_tag_selected(in_work) : PSCM_tag_deselected(in_work);
}

void RUN_NAV_comp_item_node::OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                                           void* data) const {
  if (is_common(command)) return RUN_NAV_node::OnMenuCommand(tree, item, command, data);
  const Tags selected = selected_of(tree);
  // Centring and fitting end here, so the switch below needs no cases for them.
  if (view_command(command, selected)) return;
  switch (command) {
    case kReplacePartCommand:
      // The mark is set before the button action is entered, so it precedes whatever the action
      // changes.
      RUN_NAV_set_undo_mark("Replace Part");
      // The action takes a function without arguments. The selection read above therefore cannot
      // be passed along, and the function reads the tree's selection for itself when it runs.
      return UI_ROUTE_enter_button_action(kNoButton, RUN_NAV_replace_selected_parts);
    case kRemovePartCommand:
      RUN_NAV_set_undo_mark("Remove Part");
      return UI_ROUTE_enter_button_action(kNoButton, RUN_NAV_remove_selected_parts);
    case kEditCharacteristicsCommand:
      return RUN_NAV_edit_characteristics_of(selected);
    // The run is looked up from this row, while the objects to flip come from the selection.
    case kFlipComponentCommand:
      return flip_components(selected, RUN_NAV_ask_owning_run_node(*this));
    // An empty selection hands over kNullTag here, as first_of does not call front() on it.
    case kUnassignCommand:
      return UI_ROUTE_ask_routevarikcomp_functions().UnassignObject(first_of(selected));
    case kNavigateTo3dCommand:
      return UI_ROUTE_ask_routevarikcomp_functions().NavigateTo3dObjectById(
          RUN_NAV_ask_pid_attribute(first_of(selected), "deviceuid"));
    case kNavigateToPidCommand:
      return UI_ROUTE_ask_routevarikcomp_functions().NavigateToPidSymbolById(
          RUN_NAV_ask_pid_attribute(first_of(selected), "piduid"));
    default:
      return;
  }
}

// Stock rows

namespace {

// Takes no arguments because it is started as a button action, and so reads the selection when it
// runs. The array belongs to the local vector and is valid only until this function returns.
void replace_selected_stocks() {
  const Tags stocks = RUN_NAV_ask_tree_selection();
  UI_ROUTE_replace_stock(static_cast<int>(stocks.size()), stocks.data());
}

void remove_stocks(const Tags& selected) {
  RUN_NAV_set_guarded_undo_mark("Remove Stock");
  for (const Tag stock : selected) {
    // The font is changed before the stock is logged to delete, while its segments can still be
    // asked for. Stocks outside a logical part are left as they are by this call.
    RUN_NAV_stock_set_segment_font(stock, true);
    UPDATE_log_entity_to_delete(stock);
  }
  // One update after the loop covers all the logged stocks.
  UPDATE_do_update();
}

}  // namespace

// A stock whose body is selected in the graphics window comes in selected.
void RUN_NAV_stock_item_node::OnInsertIntoTree(const TL_tree_list& tree, TreeItem row) const {
  RUN_NAV_node::OnInsertIntoTree(tree, row);
  // One selected body is enough: the row is selected and the remaining bodies are not looked at.
  // As with components, both the body and its occurrence in the work part are tried.
  for (const Tag body : ROUTE_stock_ask_bodies(AskObject())) {
    if (PSCM_is_on_list(true, body) || PSCM_is_on_list(true, RUN_NAV_get_occ_in_work_occ(body))) {
      return tree.Select(row, true);
    }
  }
}

TreeMenu RUN_NAV_stock_item_node::get_single_menu() const {
  // Assign Stock is never offered on a stock.
  return NAV_create_translated_menu(
      {item(kHideCommand, "Hide"), item(kShowCommand, "Show"),
       item(kCenterSelectedCommand, "Center Selected", Entry::kDefault),
       item(kFitViewCommand, "Fit View to Selected"), separator(),
       item(kAssignStockItemCommand, "Assign Stock", Entry::kHidden),
       item(kReplaceStockItemCommand, "Replace Stock"), item(kRemoveStockCommand, "Remove Stock"),
       item(kEditCharacteristicsCommand, "Edit Characteristics"), separator(),
       item(kInformationCommand, "Information")});
}

// Assign Stock is left out altogether here, where the single menu carries it as a hidden entry.
TreeMenu RUN_NAV_stock_item_node::get_multi_menu() const {
  return NAV_create_translated_menu({item(kHideCommand, "Hide"), item(kShowCommand, "Show"),
                                     item(kCenterSelectedCommand, "Center Selected"),
                                     item(kFitViewCommand, "Fit View to Selected"), separator(),
                                     item(kReplaceStockItemCommand, "Replace Stock"),
                                     item(kRemoveStockCommand, "Remove Stock"),
                                     item(kEditCharacteristicsCommand, "Edit Characteristics"),
                                     separator(), item(kInformationCommand, "Information")});
}

void RUN_NAV_stock_item_node::OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                                            void* data) const {
  if (is_common(command)) return RUN_NAV_node::OnMenuCommand(tree, item, command, data);
  const Tags selected = selected_of(tree);
  if (view_command(command, selected)) return;
  switch (command) {
    case kEditCharacteristicsCommand:
      return RUN_NAV_edit_characteristics_of(selected);
    case kReplaceStockItemCommand:
      RUN_NAV_set_undo_mark("Replace Stock");
      // Replace Stock goes through a button action and reads the selection again. Remove Stock
      // below runs directly on the selection already read.
      return UI_ROUTE_enter_button_action(kNoButton, replace_selected_stocks);
    case kRemoveStockCommand:
      // No mark is set here because remove_stocks sets its own.
      return remove_stocks(selected);
    default:
      return;
  }
}

}  // namespace KXS

// Segments of a stock of a logical part are drawn dashed while the stock goes.
void RUN_NAV_stock_set_segment_font(Tag stock, bool removed) {
  if (!ROUTE_is_object_in_logical_part(stock)) return;
  for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
    // Passing false sets a solid font outright. It does not bring back whatever font the segment
    // had before.
    journaled<VQOpen::DisplayableObject>().SetLineFont(
        segment, removed ? VQOpen::LineFont::kDashed : VQOpen::LineFont::kSolid);
    // Each segment is regenerated after its font changes, so that the display follows.
    DSS_REGEN_regen_object(segment);
  }
}
