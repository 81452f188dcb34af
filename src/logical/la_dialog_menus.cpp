// Logical Association: the menus of the dialog's tree, on a node and on the background, and what
// their entries do.
#include "logical/la_dialog.h"

#include <utility>

#include "host/part/context.h"
#include "host/routing/logical_associations.h"
#include "host/routing/segments.h"
#include "host/system/text.h"

namespace {

// The menus' flags, as the dialog gives them.
constexpr unsigned kDefaultEntry = TL_menu_entry_s::kOpensDialog;  // 128
constexpr unsigned kAvailable = TL_menu_entry_s::kDefault;         // 4
constexpr unsigned kGreyed = TL_menu_entry_s::kGreyed;             // 16
constexpr unsigned kCheckedEntry = TL_menu_entry_s::kChosen;
constexpr unsigned kUncheckedEntry = TL_menu_entry_s::kUnchosen;

// The number travels as an int in a menu entry and comes back to node_command, so each value must
// stay distinct. They start at 6, above the 0 to 5 of BackgroundCommand, and the two sets do not
// overlap.
enum class NodeCommand {
  kSelectControl = 6,
  kRemove = 7,
  kDelete = 8,
  kPerform = 9,
  kReverseCondition = 10,
  kAddRemoveTargets = 11,
  kAddAllExistingStock = 12,
  kAlwaysIncludeAllStock = 13,
  kRemoveAllStock = 14,
};

enum class BackgroundCommand {
  kNew = 0,
  kSelectAll = 1,
  kExpandAll = 2,
  kCollapseAll = 3,
  kEnableAll = 4,
  kDisableAll = 5,
};

}  // namespace

// Builds the menu from the state that the machine reaches, so asking for a menu also changes the
// choice, the current node and the state. An id without a node gives an empty menu and changes
// nothing.
TreeMenu LogicalAssociationDialog::node_menu(int id) {
  const LaNode* clicked = node(id);
  if (!clicked) return {};
  record_.current_node = id;
  // A click on a node that is already selected keeps the whole choice, so the menu can serve
  // several nodes. A click on another node replaces the choice with that node.
  if (!clicked->selected) {
    clear_chosen();
    choose(id, true);
  }
  // The state starts again from no selection, and the clicked node and then the chosen ones are
  // replayed as events. The menu thus follows from the present choice and not from the gestures
  // before it.
  record_.state = LAS_NO_SELECTION;
  // The kind's number is the index into kEvents, so the array must keep the order of LaNodeKind:
  // kTarget is 4 and gives LAE_TARGET_NAME. A new kind needs its event at the same position.
  const auto event_of = [](LaNodeKind kind) {
    constexpr LaEvent kEvents[] = {LAE_LAO_NODE, LAE_CONTROL_HEADING, LAE_CONTROL_NAME,
                                   LAE_TARGET_HEADING, LAE_TARGET_NAME};
    return kEvents[static_cast<int>(kind)];
  };
  raise(event_of(clicked->kind));
  // The chosen ids are held as tags, hence the cast back to int. The call to at() throws for an id
  // without a node, so a removed node must leave the choice too.
  for (const Tag key : record_.chosen.tags())
    raise(event_of(nodes_.at(static_cast<int>(key)).kind));

  const Tag association = association_of_current();
  TreeMenu menu;
  const auto offer = [&menu](NodeCommand command, const char* text, unsigned flags) {
    menu.push_back({.command = static_cast<int>(command), .text = nat110(text), .flags = flags});
  };
  // A state without a case here, such as one reached by a mixture of kinds that the machine does
  // not accept, leaves the menu empty.
  switch (record_.state) {
    case LAS_SEL_CONTROL:
      offer(NodeCommand::kSelectControl, "Select Control Entity", kDefaultEntry);
      break;
    case LAS_SEL_TARGET_NAME:
      offer(NodeCommand::kRemove, "Remove", kAvailable);
      break;
    case LAS_SEL_TARGET_HEADING: {
      offer(NodeCommand::kAddRemoveTargets, "Add/Remove Target Entity", kDefaultEntry);
      const Tag control =
          ROUTE_logical_condition_ask_control(ROUTE_logical_association_ask_condition(association));
      // These two entries need a segment as the control; Remove All Stock below stands outside the
      // test and is offered for other controls too.
      if (KXS::Routing::IsSegment(control)) {
        offer(NodeCommand::kAddAllExistingStock, "Add All Existing Stock", kAvailable);
        offer(NodeCommand::kAlwaysIncludeAllStock, "Always Include All Stock",
              ROUTE_logical_association_ask_all_stocks_action(association) ? kCheckedEntry
                                                                           : kUncheckedEntry);
      }
      offer(NodeCommand::kRemoveAllStock, "Remove All Stock", kAvailable);
      break;
    }
    case LAS_SEL_LAO_NODE:
      offer(NodeCommand::kDelete, "Delete", kAvailable);
      // State 1 is the value that Enable All sets; in another state the entry is shown but greyed.
      offer(NodeCommand::kPerform, "Perform",
            ROUTE_logical_association_ask_state(association) == 1 ? kAvailable : kGreyed);
      offer(NodeCommand::kReverseCondition, "Reverse Condition", kAvailable);
      break;
    default:
      break;
  }
  return menu;
}

// Turns the entry's number into an event and leaves the work to the machine, which acts from the
// state that node_menu left behind. A number that matches no case does nothing.
void LogicalAssociationDialog::node_command(int command) {
  switch (NodeCommand{command}) {
    case NodeCommand::kSelectControl:
      return raise(LAE_SELECT_CONTROL);
    case NodeCommand::kRemove:
      return raise(LAE_REMOVE_TARGET);
    case NodeCommand::kDelete:
      return raise(LAE_DELETE_LAO);
    case NodeCommand::kPerform:
      return raise(LAE_PERFORM);
    case NodeCommand::kReverseCondition:
      return raise(LAE_REVERSE_CONDITION);
    case NodeCommand::kAddRemoveTargets:
      return raise(LAE_ADD_REMOVE_TARGETS);
    case NodeCommand::kAddAllExistingStock:
      return raise(LAE_ADD_ALL_EXISTING_STOCK);
    case NodeCommand::kAlwaysIncludeAllStock:
      return raise(LAE_ALWAYS_INCLUDE_ALL_STOCK);
    case NodeCommand::kRemoveAllStock:
      return raise(LAE_REMOVE_ALL_STOCK);
  }
}

// The event comes first because the test below reads the state that it leads to. In states other
// than the two named, the background has no menu.
TreeMenu LogicalAssociationDialog::background_menu() {
  raise(LAE_WHITE_SPACE);
  if (record_.state != LAS_NONE_EXIST && record_.state != LAS_NO_SELECTION) return {};
  // Without associations New stays available, while the five entries that work on existing nodes
  // are greyed.
  const unsigned flags = has_associations() ? kAvailable : kGreyed;
  TreeMenu menu{{.command = static_cast<int>(BackgroundCommand::kNew),
                 .text = nat110("##48New"),
                 .flags = kDefaultEntry}};
  const std::pair<BackgroundCommand, const char*> kEntries[] = {
      {BackgroundCommand::kSelectAll, "Select All"},
      {BackgroundCommand::kExpandAll, "Expand All"},
      {BackgroundCommand::kCollapseAll, "Collapse All"},
      {BackgroundCommand::kEnableAll, "Enable All"},
      {BackgroundCommand::kDisableAll, "Disable All"}};
  for (const auto& [command, text] : kEntries) {
    menu.push_back({.command = static_cast<int>(command), .text = nat110(text), .flags = flags});
  }
  return menu;
}

// New goes through the machine; the other commands work directly on the nodes and associations.
void LogicalAssociationDialog::background_command(int command) {
  switch (BackgroundCommand{command}) {
    case BackgroundCommand::kNew:
      return raise(LAE_NEW);
    case BackgroundCommand::kSelectAll:
      // Headings, controls and targets leave the choice first, so that Select All ends with
      // associations alone.
      for (const Tag key : record_.chosen.tags()) {
        if (nodes_.at(static_cast<int>(key)).kind != LaNodeKind::kAssociation) {
          choose(static_cast<int>(key), false);
        }
      }
      // Parent 0 stands for the top of the tree, so its children are the association nodes. In an
      // empty tree the index operator makes an empty entry and the loop does nothing.
      for (const Tag top : children_[0].tags()) choose(static_cast<int>(top), true);
      return;
    case BackgroundCommand::kExpandAll:
    case BackgroundCommand::kCollapseAll: {
      const bool expanded = BackgroundCommand{command} == BackgroundCommand::kExpandAll;
      // Covers the nodes at all levels, not just the top ones. The flag in the record and the
      // displayed node change together, so that they agree afterwards.
      for (auto& [id, shown] : nodes_) {
        shown.expanded = expanded;
        list_->set_node_expanded(static_cast<Tag>(id), expanded);
      }
      return;
    }
    case BackgroundCommand::kEnableAll:
    case BackgroundCommand::kDisableAll: {
      const bool enable = BackgroundCommand{command} == BackgroundCommand::kEnableAll;
      // Walks the part's associations and not the choice, so unselected ones change too. Each must
      // have its node in the tree, because the pointer from node(id) is used at once.
      for (const Tag association : ROUTE_ask_logical_associations(CONTEXT_ask_work_part())) {
        ROUTE_logical_association_set_state(association, enable ? 1 : 0);
        if (!enable) ROUTE_logical_association_restore_display(association);
        const int id = node_of(association, LaNodeKind::kAssociation);
        node(id)->check = enable ? LaCheck::kChecked : LaCheck::kUnchecked;
        // The list receives the enumerator's number, 2 for checked and 1 for unchecked, and not a
        // 0 or 1 truth value.
        list_->set_node_checked(static_cast<Tag>(id), static_cast<unsigned>(node(id)->check));
      }
      return;
    }
  }
}
