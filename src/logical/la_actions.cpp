// Logical Association: what each transition of the dialog's machine does, and the operations on
// the associations that those actions call.
#include <algorithm>

#include "host/geometry/update.h"
#include "host/journal/logical_associations.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/logical_associations.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "logical/entity_selection.h"
#include "logical/la_dialog.h"
#include "logical/logical_association.h"

namespace {

using VQOpen::Routing::RouteLogicalAssociation;

// The name of the dialog's first undo mark, whatever operation sets it; later marks carry the text
// of their own operation.
constexpr const char* kDialogMark = "Logical Association";
constexpr const char* kChooseNode =
    "Choose a node, or select a component, connector, segment or stock.";
constexpr const char* kCreateByMenu = "Use MB3 to create a logical association";
constexpr const char* kTargetHeading = "Target Entities";
// Added to the target heading only while the association has an all-stocks action.
constexpr const char* kAllStocksIncluded = " - All Stocks Included";

// Fetched anew for each call. Edits of an association's control, targets, activity and condition
// go through this journaled interface.
RouteLogicalAssociation associations() { return journaled<RouteLogicalAssociation>(); }

// The control hangs on the association's condition and not on the association itself, hence the
// two steps.
Tag control_of(Tag association) {
  return ROUTE_logical_condition_ask_control(ROUTE_logical_association_ask_condition(association));
}

void update() { UPDATE_do_update(); }

}  // namespace

// Called by raise(), which has already stored the next state and the action. Many actions open a
// selection dialog and raise its response, or reset the machine, so a further la_control often
// runs inside this one.
void LogicalAssociationDialog::la_control() {
  trace_state(record_.state, record_.action);
  // Written on the way out of the function, so with nested events the exit lines appear innermost
  // first.
  const ScopeExit exiting{[] {
    if (is_tracing() && ERROR_ask_checking_level() > 0) ERROR_lprintf("<<<< Exiting la_control\n");
  }};
  carry_out(record_.action);
}

void LogicalAssociationDialog::carry_out(LaAction action) {
  switch (action) {
    case LAA_NO_EXISTS__NEW:
    case LAA_EXISTS_NO_SELECTION__NEW:
      return start_new();
    case LAA_CONTROL__OK:
      return choose_targets_of_new();
    case LAA_CONTROL__CANCEL:
      return forget_new(false);
    case LAA_TARGET__OK:
      return create();
    case LAA_TARGET__BACK:
      return choose_control_again();
    case LAA_TARGET__CANCEL:
      return forget_new(true);
    case LAA_EXISTS_SEL_CONTROL__WHITE_SPACE:
    case LAA_EXISTS_SEL_TARGET_NAME__WHITE_SPACE:
    case LAA_EXISTS_SEL_TARGET_HEADING__WHITE_SPACE:
    case LAA_EXISTS_SEL_LAO_NODE__WHITE_SPACE:
    case LAA_EXISTS_MULTI_OBJECTS__WHITE_SPACE:
      return clear_chosen();
    case LAA_EXISTS_SEL_CONTROL__SELECT_CONTROL:
      return select_control();
    case LAA_EXISTS_SEL_TARGET_NAME__REMOVE:
      // remove_targets() sets no mark itself, so the mark has to stand before it makes its first
      // change.
      UI_ROUTE_la_set_undo_mark("Edit Logical Association - Targets");
      return remove_targets();
    case LAA_EXISTS_SEL_TARGET_HEADING__ADD_REMOVE:
      return edit_targets();
    case LAA_EXISTS_SEL_TARGET_HEADING__ADD_ALL_EXISTING_STOCK:
      return add_all_existing_stock();
    case LAA_EXISTS_SEL_TARGET_HEADING__ALWAYS_INCLUDE_ALL_STOCK:
      return always_include_all_stock();
    case LAA_EXISTS_SEL_TARGET_HEADING__REMOVE_ALL_STOCK:
      return remove_all_stock();
    case LAA_EXISTS_SEL_LAO_NODE__PERFORM:
      // The event is raised once, after the whole loop, so the machine moves on once however many
      // associations were chosen.
      perform_chosen();
      return raise(LAE_LAOS_EXHAUSTED);
    case LAA_EXISTS_SEL_LAO_NODE__DELETE:
      return delete_associations();
    case LAA_EXISTS_SEL_LAO_NODE__REVERSE_CONDITION:
      return reverse_condition();
    case LAA_EDIT_CONTROL__OK:
      // The mark belongs to the accepted edit. Cancelling the control dialog doesn't come through
      // here and leaves no mark behind.
      UI_ROUTE_la_set_undo_mark("Edit Logical Association - Control");
      return change_control();
    case LAA_EDIT_TARGETS__OK:
      UI_ROUTE_la_set_undo_mark("Edit Logical Association - Targets");
      return apply_targets();
    case LAA_EDIT_TARGETS__CANCEL:
    case LAA_EDIT_TARGETS__BACK:
      // Back and Cancel end an edit in the same way, since there is no earlier step of it to
      // return to.
      return keep_edited_targets();
    case LAA_CLOSE:
      return close();
    default:
      return;  // the transition is all
  }
}

// Making a new association

// The all-stocks choice belongs to the association being made, so it starts afresh.
void LogicalAssociationDialog::start_new() {
  // Null means that nothing is preselected in the control dialog.
  record_.pending_control = kNullTag;
  record_.all_stocks = false;
  // The response returns to the machine as an event, and the action for it runs before this
  // function ends.
  raise_result(UI_ROUTE_select_control_entity(record_.pending_control));
}

void LogicalAssociationDialog::choose_targets_of_new() {
  // The targets begin empty on each pass, while all_stocks goes in as it stands: start_new()
  // cleared it, and a target dialog that was left may have set it since.
  record_.pending_targets.clear();
  raise_result(UI_ROUTE_select_target_entities(record_.pending_control, record_.pending_targets,
                                               record_.all_stocks));
}

// Drops what was pending for an association that was never created. Without `with_targets` the
// pending targets are left alone; choose_targets_of_new() empties them before their next use.
void LogicalAssociationDialog::forget_new(bool with_targets) {
  // The control may still be null when its dialog was cancelled; highlighting ignores a null tag.
  highlight_entity(record_.pending_control, false);
  record_.pending_control = kNullTag;
  if (with_targets) {
    // The highlights go first, because the emptied set could no longer tell which entities to
    // switch off.
    for (const Tag target : record_.pending_targets.tags()) highlight_entity(target, false);
    record_.pending_targets.clear();
  }
  // Returns the machine to the state that fits whether the work part has associations.
  reset();
}

void LogicalAssociationDialog::choose_control_again() {
  // The pending control is kept, so the dialog opens with the earlier choice preselected.
  raise_result(UI_ROUTE_select_control_entity(record_.pending_control));
}

void LogicalAssociationDialog::create() {
  // Set before anything is created, so that undoing to it takes back the whole creation.
  UI_ROUTE_la_set_undo_mark("Create Logical Association");
  const Tags targets = record_.pending_targets.tags();
  // All names in the work part are gathered so that the new one is free. With LAO_1 and LAO_3
  // present the association becomes LAO_2.
  std::vector<std::string> names;
  for (const Tag association : ROUTE_ask_logical_associations(CONTEXT_ask_work_part())) {
    names.push_back(ROUTE_logical_association_ask_name(association));
  }
  const Tag association = journaled<VQOpen::Routing::RouteLogicalAssociationCollection>().Create(
      CONTEXT_ask_work_part(), UI_ROUTE_la_next_name(names), record_.pending_control, targets,
      record_.all_stocks);
  // With a null result neither the records nor the tree are touched.
  if (association) {
    // accepts() lets the graphics window pick only what these two sets hold, so the new control
    // and targets must join them to be selectable.
    record_.controls.insert(record_.pending_control);
    record_.all_targets.insert(targets.begin(), targets.end());
    add_association_nodes(association);
  }
  // show() chose the cue before the dialog opened; if the part had no association then, it still
  // asks for the first one to be created.
  dialog_.cue = kChooseNode;
}

// Editing an association's control

void LogicalAssociationDialog::select_control() {
  const Tag association = association_of_current();
  const Tag before = control_of(association);
  // The present control goes in preselected, and `before` is kept to tell whether another one was
  // chosen.
  record_.pending_control = before;
  const Response response = UI_ROUTE_select_control_entity(record_.pending_control);
  // The old control leaves the highlight and the selection list here, before the response is
  // raised, because raising runs the next action at once.
  if (record_.pending_control != before) {
    highlight_entity(before, false);
    SEL_find_and_remove_from_list(selection_.list, before);
    const LaNode* current = node(record_.current_node);
    // The new control joins the selection only if the current node is a control node, which is the
    // node it will then be shown by.
    if (current && current->kind == LaNodeKind::kControl) {
      SEL_add_to_list(selection_.list, record_.pending_control);
    }
  }
  raise_result(response);
}

void LogicalAssociationDialog::change_control() {
  // The association itself is changed only here; select_control() merely left the new entity in
  // pending_control.
  const Tag association = association_of_current();
  const Tag before = associations().AskControl(association);
  SEL_find_and_remove_from_list(selection_.list, before);
  // The control is removed in both forms, as the stored tag and as its occurrence under the work
  // occurrence.
  SEL_find_and_remove_from_list(selection_.list, ASSY_get_occ_in_work_occ(before));
  highlight_entity(before, false);
  Tag control = record_.pending_control;
  const Tag all_stocks = ROUTE_logical_association_ask_all_stocks_action(association);
  // An all-stocks action needs a segment as control, as add_all_stocks_action() requires, so it
  // can't stay when the new control is a component.
  if (all_stocks && OCC_is_part_occurrence(control)) {
    set_all_stocks_heading(association, false);
    drop_action(all_stocks);
  }
  // Associations store a component as its part occurrence in the work part, so the picked
  // occurrence is converted before it is set.
  if (OCC_is_part_occurrence(control)) control = ROUTE_ask_part_occ_of_part_occ(control);
  associations().SetControl(association, control);

  const Tag condition = ROUTE_logical_association_ask_condition(association);
  // A control node is recorded under its condition. The condition stays the same when the control
  // changes, so the node is still found this way.
  const int id = node_of(condition, LaNodeKind::kControl);
  // Only the index by entity has to move. The node's own `control` still holds the old entity and
  // serves as the key; if node 3 showed A and now shows B, 3 leaves A's list and joins B's.
  // Without this, picking B in the graphics window would not choose the node.
  std::erase(control_nodes_of_entity_[node(id)->control], id);
  node(id)->control = control;
  control_nodes_of_entity_[control].push_back(id);
  // Text and icon are derived from the condition, so they come out right only after SetControl.
  set_node_text(id, 0, display_name(condition));
  list_->set_node_icon(static_cast<Tag>(id), icon_of(condition));
  perform_unless_disabled(association);
}

// Editing an association's targets

// The pending targets and the all-stocks choice are the association's own, and no other's.
void LogicalAssociationDialog::edit_targets() {
  const Tag association = association_of_current();
  record_.pending_targets.clear();
  // An association may have no regular action, for instance when it only includes all stocks; the
  // pending set then stays empty.
  if (const Tag action = ROUTE_logical_association_ask_regular_action(association)) {
    for (const Tag target : ROUTE_logical_action_ask_targets(action)) {
      record_.pending_targets.insert(target);
    }
  }
  // The toggle isn't stored as such: an association includes all stocks exactly when it has an
  // all-stocks action.
  record_.all_stocks = ROUTE_logical_association_ask_all_stocks_action(association) != kNullTag;
  const bool was_active = ROUTE_logical_association_ask_state(association) == 1;
  // An active association is switched off and its display restored while the dialog is open, so
  // that what it had hidden can be seen and picked.
  if (was_active) {
    ROUTE_logical_association_set_state(association, 0);
    ROUTE_logical_association_restore_display(association);
  }
  record_.pending_control = control_of(association);
  // The response's action runs inside this call, so the edit has been applied or left by the time
  // the next line is reached.
  raise_result(UI_ROUTE_select_target_entities(record_.pending_control, record_.pending_targets,
                                               record_.all_stocks));
  // The association is tested again because that action has run in between. Whatever the edit
  // itself performed was done with the state at 0, so it is performed once more after the state is
  // back at 1.
  if (was_active && ROUTE_is_logical_association(association)) {
    ROUTE_logical_association_set_state(association, 1);
    perform_unless_disabled(association);
    const int id = node_of(association, LaNodeKind::kAssociation);
    // The node is looked up afresh and may be gone. The record and the tree's box are set
    // together, since on_node_event() relies on the record to know what the box was.
    if (LaNode* top = node(id)) {
      top->check = LaCheck::kChecked;
      list_->set_node_checked(static_cast<Tag>(id), static_cast<unsigned>(LaCheck::kChecked));
    }
  }
}

// Brings the association in line with the pending choice: first the all-stocks action, then the
// targets that went, then those that stay or are new. With targets A and B and a pending choice of
// B and C, A loses its node, B's node is refreshed and C gets a new one.
void LogicalAssociationDialog::apply_targets() {
  const Tag association = association_of_current();
  const Tag all_stocks = ROUTE_logical_association_ask_all_stocks_action(association);
  // Only a difference between the toggle and the existing action needs work; if they agree, the
  // action is left as it is.
  if (all_stocks && !record_.all_stocks) {
    set_all_stocks_heading(association, false);
    drop_action(all_stocks);
  } else if (!all_stocks && record_.all_stocks) {
    add_all_stocks_action(association);
  }
  Tag action = ROUTE_logical_association_ask_regular_action(association);
  // The regular action holds the individually chosen targets and is made when first needed.
  if (!action) {
    action = ROUTE_create_logical_action(CONTEXT_ask_work_part(), LogicalActionKind::kRegular);
    ROUTE_logical_association_add_action(association, action);
  }
  for (const Tag target : ROUTE_logical_action_ask_targets(action)) {
    if (record_.pending_targets.contains(target)) continue;
    associations().RemoveTarget(association, target);
    if (const int id = node_of(target, LaNodeKind::kTarget)) {
      list_->remove_node(static_cast<Tag>(id));
      drop_node_records(id);
    }
  }
  // The display of each target is noted before the association is performed and can change it.
  // This is what is put back when the action is later dropped.
  LogicalDisplayMap saved = ROUTE_logical_action_ask_saved_display(action);
  for (const Tag target : record_.pending_targets.tags()) {
    saved[target] = ROUTE_ask_logical_association_display(target);
    add_or_update_target_node(association, target);
    associations().AddTarget(association, target);
  }
  // Has to precede the perform below, so that the saved values are those from before it.
  ROUTE_logical_action_set_saved_display(action, saved);
  perform_unless_disabled(association);
}

// The edit was left: the targets show as they do now, and stay the association's.
void LogicalAssociationDialog::keep_edited_targets() {
  const Tag association = association_of_current();
  // Goes through all actions of the association, the all-stocks one included.
  for (const Tag action : ROUTE_logical_association_ask_actions(association)) {
    LogicalDisplayMap saved = ROUTE_logical_action_ask_saved_display(action);
    for (const Tag target : ROUTE_logical_action_ask_targets(action)) {
      // The display of this moment becomes the saved one, so a later restore brings back what the
      // user sees now.
      const LogicalDisplay display = ROUTE_ask_logical_association_display(target);
      saved[target] = display;
      ROUTE_set_logical_association_display(target, display);
      record_.pending_targets.insert(target);
    }
    ROUTE_logical_action_set_saved_display(action, saved);
  }
}

void LogicalAssociationDialog::remove_targets() {
  // The ids are a list of their own, so removing nodes from the choice during the loop doesn't
  // disturb it.
  for (const int id : chosen_nodes(LaNodeKind::kTarget)) {
    const LaNode* chosen = node(id);
    // An earlier pass may have removed this node.
    if (!chosen) continue;
    const Tag target = chosen->object;
    // Asked while the target still belongs to the action; the answer is needed below to see
    // whether the action has become empty.
    const Tag action = ROUTE_ask_target_logical_action(target);
    // Taken from the tree and for each node separately, because the chosen targets may belong to
    // different associations.
    const Tag association = nodes_.at(association_node_of(id)).object;
    associations().RemoveTarget(association, target);
    record_.pending_targets.erase(target);
    // No reset for the single node; one follows after the loop.
    remove_node(id, false);
    highlight_entity(target, false);
    restore_target(association, target);
    // When the last target goes and no all-stocks action remains, the association has nothing to
    // act on: its box is cleared and the empty action deleted. With two targets chosen, the first
    // pass leaves one and the second gets here.
    const bool emptied = action && ROUTE_logical_action_ask_targets(action).empty();
    if (emptied && !ROUTE_logical_association_ask_all_stocks_action(association)) {
      const int top = node_of(association, LaNodeKind::kAssociation);
      node(top)->check = LaCheck::kUnchecked;
      list_->set_node_checked(static_cast<Tag>(top), static_cast<unsigned>(LaCheck::kUnchecked));
      record_.state = LAS_NO_SELECTION;
      drop_action(action);
    }
  }
  record_.current_node = 0;
  // What else was chosen, such as nodes of another kind, is let go as well.
  clear_chosen();
  reset();
}

void LogicalAssociationDialog::add_all_existing_stock() {
  const Tag association = association_of_current();
  // The all-stocks action already covers the segment's stocks.
  if (ROUTE_logical_association_ask_all_stocks_action(association)) return;
  Tag action = ROUTE_logical_association_ask_regular_action(association);
  if (!action) {
    action = ROUTE_create_logical_action(CONTEXT_ask_work_part(), LogicalActionKind::kRegular);
    ROUTE_logical_association_add_action(association, action);
  }
  const Tags targets = ROUTE_logical_action_ask_targets(action);
  // insert() reports whether the stock is new, which skips both present targets and repeats. With
  // S1 targeted and the segment giving S1, S2, S2, only S2 is added, and once.
  TagSet targeted(targets.begin(), targets.end());
  // Takes the stocks that the control has at this moment; they become ordinary targets that can be
  // removed one by one.
  for (const Tag stock : ROUTE_ask_segment_all_stocks(control_of(association))) {
    if (!targeted.insert(stock).second) continue;
    associations().AddTarget(association, stock);
    add_or_update_target_node(association, stock);
    record_.pending_targets.insert(stock);
  }
  // One update for all the added stocks.
  update();
}

// A toggle: an existing all-stocks action is removed, and a missing one is added. Both ways end in
// the single update at the bottom, which is why the action is only logged here and not dropped
// with drop_action().
void LogicalAssociationDialog::always_include_all_stock() {
  const Tag association = association_of_current();
  if (const Tag all_stocks = ROUTE_logical_association_ask_all_stocks_action(association)) {
    record_.all_stocks = false;
    set_all_stocks_heading(association, false);
    log_to_delete(all_stocks);
    const Tag regular = ROUTE_logical_association_ask_regular_action(association);
    // Without the all-stocks action and without individual targets nothing is left to act on, so
    // the association becomes inactive and its box is cleared.
    if (!regular || ROUTE_logical_action_ask_targets(regular).empty()) {
      ROUTE_logical_association_set_state(association, 0);
      ROUTE_logical_association_restore_display(association);
      const int top = node_of(association, LaNodeKind::kAssociation);
      node(top)->check = LaCheck::kUnchecked;
      list_->set_node_checked(static_cast<Tag>(top), static_cast<unsigned>(LaCheck::kUnchecked));
    }
  } else {
    record_.all_stocks = true;
    add_all_stocks_action(association);
  }
  update();
}

// Decided by the association's own actions; what it hid of the stocks shows again.
void LogicalAssociationDialog::remove_all_stock() {
  const Tag association = association_of_current();
  if (const Tag action = ROUTE_logical_association_ask_regular_action(association)) {
    for (const Tag target : ROUTE_logical_action_ask_targets(action)) {
      // Components among the targets stay.
      if (!KXS::Routing::IsStock(target)) continue;
      associations().RemoveTarget(association, target);
      restore_target(association, target);
    }
  }
  // The covered stocks are asked for and shown while the action still exists; it goes onto the
  // delete list only at the end.
  const Tag all_stocks = ROUTE_logical_association_ask_all_stocks_action(association);
  if (all_stocks) {
    for (const Tag stock : ROUTE_logical_action_ask_covered_objects(all_stocks)) {
      restore_target(association, stock);
    }
  }
  // The heading has no object to be found by, so it is reached through the association's node.
  const int heading =
      child_of_kind(node_of(association, LaNodeKind::kAssociation), LaNodeKind::kTargetHeading);
  for (const Tag key : children_[heading].tags()) {
    const int id = static_cast<int>(key);
    const Tag target = nodes_.at(id).object;
    if (!KXS::Routing::IsStock(target)) continue;
    // The pending set, the tree and the node records have to lose the stock together.
    record_.pending_targets.erase(target);
    list_->remove_node(static_cast<Tag>(id));
    drop_node_records(id);
  }
  if (all_stocks) {
    record_.all_stocks = false;
    set_all_stocks_heading(association, false);
    log_to_delete(all_stocks);
  }
  update();
}

// Associations as a whole

void LogicalAssociationDialog::perform_chosen() {
  // Calls Perform directly: the view's setting against automatic performing doesn't hold back an
  // explicit command.
  for (const int id : chosen_nodes(LaNodeKind::kAssociation)) {
    associations().Perform(nodes_.at(id).object);
  }
}

void LogicalAssociationDialog::delete_associations() {
  UI_ROUTE_la_set_undo_mark("Delete Logical Association");
  // Ids and tags are copied first, because clearing the choice empties the set they come from and
  // dropping the records loses the tags.
  const std::vector<int> chosen = chosen_nodes(LaNodeKind::kAssociation);
  Tags deleted;
  for (const int id : chosen) deleted.push_back(nodes_.at(id).object);
  // Done while the node records still exist, as they are needed to find the entities to
  // unhighlight.
  clear_chosen();
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    list_->remove_node(static_cast<Tag>(chosen[i]));
    drop_node_records(chosen[i]);
    // The association goes after its nodes, so the tree never shows a deleted one.
    associations().Delete(deleted[i]);
  }
  // After the last deletion the machine must leave the states that assume an association, and the
  // cue asks for a new one.
  if (ROUTE_ask_logical_associations(CONTEXT_ask_work_part()).empty()) {
    reset();
    dialog_.cue = kCreateByMenu;
  }
}

void LogicalAssociationDialog::reverse_condition() {
  for (const int id : chosen_nodes(LaNodeKind::kAssociation)) {
    const Tag association = nodes_.at(id).object;
    const bool routed = unjournaled<RouteLogicalAssociation>().AskRouted(association);
    associations().SetRouted(association, !routed);
    // What was hidden under the old condition is shown again before the association is performed
    // under the new one.
    ROUTE_logical_association_restore_display(association);
    perform_unless_disabled(association);
    // `routed` is the value from before the change, so the text is its opposite: true gives
    // UNROUTED.
    set_node_text(id, 1, routed ? "UNROUTED" : "ROUTED");
  }
}

// An unchecked association with an action becomes active and is performed; a checked one becomes
// inactive and shows its targets again.
void LogicalAssociationDialog::set_activity(int id, bool active) {
  LaNode* top = node(id);
  const Tag association = top->object;
  // If activation is asked for and there is no action, neither branch runs and the record stays
  // unchecked. The last line then takes back the tick that the tree has already drawn.
  if (active && !ROUTE_logical_association_ask_actions(association).empty()) {
    associations().SetActive(association, true);
    top->check = LaCheck::kChecked;
    perform_unless_disabled(association);
  } else if (!active) {
    top->check = LaCheck::kUnchecked;
    associations().SetActive(association, false);
    ROUTE_logical_association_restore_display(association);
  }
  list_->set_node_checked(static_cast<Tag>(id), static_cast<unsigned>(top->check));
}

// The release of what the dialog holds; harmless when repeated.
void LogicalAssociationDialog::close() {
  // Without a tree, as after an undo began, there is no choice to clear. Otherwise it has to be
  // cleared before the nodes are forgotten.
  if (list_) clear_chosen();
  forget_nodes();
  record_.pending_targets.clear();
  record_.controls.clear();
  record_.all_targets.clear();
  // Reset before the tree control is deleted, so nothing can reach the tree through it afterwards.
  list_ = nullptr;
  MT_delete_tree_control(tree_control_);
}

// Helpers

Tag LogicalAssociationDialog::association_of_current() const {
  // The current node is 0, or no longer recorded, when nothing is current; the answer is then
  // null.
  if (!nodes_.contains(record_.current_node)) return kNullTag;
  return nodes_.at(association_node_of(record_.current_node)).object;
}

// Must be called before the change it covers. The first call of a session sets the dialog's own
// mark and ignores `text`; creating and then deleting gives the marks "Logical Association" and
// "Delete Logical Association".
void LogicalAssociationDialog::UI_ROUTE_la_set_undo_mark(const std::string& text) {
  try {
    const auto session = journaled<VQOpen::Session>();
    if (record_.dialog_mark == kNoMark) {
      record_.dialog_mark = session.SetUndoMark(MarkVisibility::kVisible, kDialogMark);
      unlock_undo_button();
    } else {
      record_.last_mark = session.SetUndoMark(MarkVisibility::kVisible, text);
    }
  } catch (const KXS::Error::Exception& error) {
    // The host's error code is kept and passed on with a message of this dialog.
    ERROR_raise(error.askCode(), "cannot set UNDO mark for Logical Association");
  }
}

void LogicalAssociationDialog::perform_unless_disabled(Tag association) const {
  // Without a current view no setting forbids it, and the association is performed.
  const AppView* view = ROUTE_ask_current_app_view();
  if (view && ROUTE_ask_app_view_disable_auto_logical_association(view)) return;
  associations().Perform(association);
}

void LogicalAssociationDialog::set_all_stocks_heading(Tag association, bool included) {
  // The whole text is rewritten each time, so repeated calls don't add the suffix twice.
  const int heading =
      child_of_kind(node_of(association, LaNodeKind::kAssociation), LaNodeKind::kTargetHeading);
  set_node_text(heading, 0, nat110(kTargetHeading) + (included ? nat110(kAllStocksIncluded) : ""));
}

// Through the update's delete list, which unlinks it from the association. What it hid shows
// again, for no action would bring it back.
void LogicalAssociationDialog::drop_action(Tag action) {
  log_to_delete(action);
  // The update carries out the deletion, so the action must not be used after this call.
  update();
}

// Shows again what the action hid and puts it on the delete list. The caller has to run update()
// afterwards.
void LogicalAssociationDialog::log_to_delete(Tag action) {
  for (const auto& [object, display] : ROUTE_logical_action_ask_saved_display(action)) {
    // Objects deleted since their display was saved are skipped.
    if (RM_ask_alive_state(object)) ROUTE_set_logical_association_display(object, display);
  }
  journaled<VQOpen::Update>().AddToDeleteList(action);
}

void LogicalAssociationDialog::add_all_stocks_action(Tag association) {
  const Tag control = control_of(association);
  // Only a segment has stocks to include. For any other control nothing is made and the heading
  // stays as it is.
  if (!KXS::Routing::IsSegment(control)) return;
  const Tag action =
      ROUTE_create_logical_action(CONTEXT_ask_work_part(), LogicalActionKind::kAllStocks);
  ROUTE_logical_association_add_action(association, action);
  ROUTE_logical_association_all_stocks_action_set_segment(action, control);
  set_all_stocks_heading(association, true);
}

// Restores this one target; the form without a target restores the whole association.
void LogicalAssociationDialog::restore_target(Tag association, Tag target) {
  ROUTE_logical_association_restore_display(association, target);
}
