// The Qualify Part dialog: the route part type, and the commands on the tree of the part's
// qualification objects. Inside the dialog each command is a step of undo; afterwards the whole run
// is one.
#include "parts/qualify/qualify_part.h"

#include "framework/services/model_update.h"
#include "framework/services/undo_marks.h"
#include "host/display/redraw.h"
#include "host/geometry/update.h"
#include "host/journal/qualification.h"
#include "host/part/context.h"
#include "host/routing/port_features.h"
#include "host/routing/stock_data.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/application_id.h"
#include "host/ui/dialog.h"
#include "parts/qualify/part_content.h"
#include "parts/qualify/tree/editor_choice.h"
#include "parts/qualify/tree/tree_commands.h"

namespace {

// Runs the command between a hidden undo mark, set before the dialog opens, and a merge or a
// rollback after it closes. One QualifySession carries the state: QualifyDialog refers to its part
// type, tree and selection, and run_step hands the same session to the commands in the tables. The
// session's committed flag takes the outcome back to route_qualify_part, which then either applies
// the part type and merges the steps or undoes to the mark. The undo callback rebuilds the tree,
// so it is registered while the dialog waits and released while a command runs.
constexpr const char* kTitle = "Qualify Part";
constexpr int kColumnWidth = 200;

// The label and icon make the button, and the mark names the step of undo. When perform returns
// true, run_step marks the session as committed and clears the selection; false leaves both as
// they were.
struct Command {
  const char* label;
  const char* icon;
  const char* mark;
  bool (*perform)(QualifySession&);
};

// Those that work on the selected rows, by RowCommand. Rename has no button.
constexpr Command kRowCommands[] = {
    {"##45New", "filenew", "##46New", route_qualify_new_cb},
    {"Edit", "edit", "Edit", route_qualify_edit_cb},
    {"Delete", "delete", "Delete", route_qualify_delete_cb},
    {"Assign Terminals", "rt_create_terminals", "Assign Terminals",
     route_qualify_assign_terminals_cb},
    {"Object Characteristics", "edit_variables", "Port Characteristics",
     route_qualify_object_charx_cb},
};
// Kept apart from kRowCommands because its button does not depend on the selected rows:
// route_qualify_update_sensitivity goes through that table alone.
constexpr Command kDescriptors{"Descriptor Characteristics", "rt_null_descriptor",
                               "Descriptor Characteristics", route_qualify_descriptor_charx_cb};
constexpr Command kVariantOptions{"Variant Options", "attribute_object", "Variant Options",
                                  route_qualify_variant_options_cb};

// Offers all the row commands; route_qualify_item_menu then takes out those that the selection
// does not allow. The command number comes back to route_qualify_menu_command, which uses it as an
// index into kRowCommands.
TreeMenu full_row_menu() {
  const auto entry = [](RowCommand command, const char* text, unsigned flags = 0) {
    return TL_menu_entry_s{static_cast<int>(command), text, flags};
  };
  constexpr unsigned kOpensDialog = TL_menu_entry_s::kOpensDialog;
  return {entry(RowCommand::kNew, "##47New", kOpensDialog),
          entry(RowCommand::kEdit, "Edit", kOpensDialog),
          entry(RowCommand::kDelete, "Delete"),
          entry(RowCommand::kAssignTerminals, "Assign Terminals", kOpensDialog),
          entry(RowCommand::kObjectCharx, "Object Characteristics", kOpensDialog),
          entry(RowCommand::kRename, "Rename")};
}

bool route_qualify_work_part_has_stock() {
  return has_entities(CONTEXT_ask_work_part(), EntityType::kStock);
}

// Whether a part that defines a stock may become one of `category`.
bool may_give_up_stock_data(PartCategory category) {
  // Without stock data there is nothing to lose, so the change goes ahead without a question.
  if (!has_entities(RM_ask_current_part(), EntityType::kStockData)) return true;
  if (category == PartCategory::kFitting) {
    return is_wanted_anyway(
        "Stock Data Exists",
        {"Changing the part type to Fitting may cause the stock cross sections to be deleted.This "
         "part will no longer be usable for assigning stock.",
         "Are you sure you want to change the type to Fitting?"});
  }
  // This is the question for None. The caller asks only when the part type is leaving Stock, so
  // the category is either Fitting or None here.
  return is_wanted_anyway("Unqualifying Part",
                          {"Changing the part type to None will make the part unqualified.",
                           "This part will no longer be usable for assigning stock.",
                           "Are you sure you want to change the type to None?"});
}

class QualifyDialog {
 public:
  // The member initializers have run before this body, so items() can already read category_ and
  // create_features_. The callbacks capture this, so the object has to stay in place while the
  // dialog is up.
  explicit QualifyDialog(QualifySession& session)
      : session_{session}, tree_{session.tree}, selection_{session.selection} {
    dialog_ = {.title = kTitle,
               .cue = "Select objects to qualify",
               .items = items(),
               .on_start = [this] { route_qualify_init_tree_cb(); },
               .on_end = [this] { selection_.forget(); }};
  }

  // The tree control has to exist before the dialog is shown, because on_start fills it. OK
  // commits the run even if no command was performed, so that the part type is applied. Cancel
  // leaves the committed flag as the steps left it, so steps that were performed and not undone
  // are kept.
  void run() {
    tree_.create(&dialog_, tree_callbacks());
    route_qualify_register_undo_cbs();
    if (show() == Response::kOk) {
      session_.committed = true;
      if (create_features_) create_port_features();
    }
    tree_.destroy();
  }

 private:
  // These are positions in the list that items() builds, so the two have to change together. The
  // row buttons follow the separator in the order of kRowCommands: New is item 4, Edit item 5 and
  // Delete item 6.
  enum Item { kCategory, kSubType, kTree, kSeparator, kFirstRowCommand };

  std::vector<DialogItem> items() {
    PartTypeChoice& type = session_.part_type;
    std::vector<DialogItem> items{item::choice("Route Part Type",
                                               {qualify_text("RadioOptions1", "Fitting"),
                                                qualify_text("RadioOptions2", "Stock"),
                                                qualify_text("RadioOptions3", "None")},
                                               category_)
                                      .on_change([this] { route_qualify_part_type_cb(); }),
                                  item::choice("", type.sub_type_labels(), type.sub_type),
                                  item::tree(tree_.control()), item::separator()};
    for (const Command& command : kRowCommands) items.push_back(button(command));
    items.push_back(button(kDescriptors));
    // The visibility is worked out once, while the constructor builds the items; ports that a
    // later step adds or converts do not change it.
    items.push_back(
        item::toggle("Create Features for Ports", create_features_)
            .visible_if(PortFeatureParms_has_non_feature_ports(CONTEXT_ask_work_part())));
    items.push_back(item::selection(selection_.graphics()));
    // The optional button comes last, so the numbers of the items before it are the same with or
    // without it.
    if (KXS::Routing::EnvironmentVariable::IsRestoreVQ11HiddenFunctionsSet()) {
      items.push_back(button(kVariantOptions));
    }
    return items;
  }

  // The lambda keeps a reference to the command, not a copy, so the command must outlive the
  // dialog. The tables above are constants at namespace scope and do.
  DialogItem button(const Command& command) {
    return item::button(command.label, [this, &command] { run_step(command); })
        .with_icons({command.icon});
  }

  // Only OK and Cancel end the loop. Any other response is reported as a failed assertion, and if
  // that returns, the dialog is shown again.
  Response show() {
    while (true) {
      const SelectionScope scope{Scope::kWorkPart};
      const Response response = mtDialogExtended(dialog_);
      if (response == Response::kOk || response == Response::kCancel) return response;
      ERROR_assert(false, "false");
    }
  }

  // Runs after the dialog has closed with OK. The step mark is set first, so the conversion and
  // its update come after a mark of their own, which merge_steps later takes in with the rest.
  void create_port_features() {
    session_.route_qualify_set_step_mark("Convert Ports");
    journaled<VQOpen::Routing::PortCollection>().CreatePortFeatures(CONTEXT_ask_work_part());
    update_to_newest_mark();
  }

  // The route part type

  void route_qualify_part_type_cb() {
    // category_ is what the dialog shows and type.category is what has been accepted. They differ
    // only until this callback has accepted the choice, or put category_ back.
    PartTypeChoice& type = session_.part_type;
    if (category_ == type.category) return;
    // Leaving Stock can cost the user the stock data, so a refusal puts the choice back before
    // anything else has changed.
    if (type.category == PartCategory::kStock && !may_give_up_stock_data(category_)) {
      category_ = PartCategory::kStock;
      return;
    }
    if (category_ == PartCategory::kStock && route_qualify_work_part_has_stock()) {
      refuse_stock();
    } else {
      type.category = category_;
      // The sub-type labels depend on the category, so they are fetched again after type.category
      // has been set.
      MT_change_option_menu_options(dialog_, kSubType, type.sub_type_labels());
      tree_.open_category(category_ == PartCategory::kStock ? kCrossSectionsNode : kPortsNode);
    }
    // A refused Stock has turned category_ into Fitting by now, so the sub-type is shown in that
    // case too.
    mtChangeItemVisibility(dialog_, kSubType, category_ != PartCategory::kNone);
  }

  void refuse_stock() {
    // Greys out the choice, so that the user cannot run into the same refusal again. The next
    // route_qualify_init_tree_cb decides afresh whether it is available.
    allow_stock(false);
    mtWarningDialog("Stock Exists", {"A stock/overstock object has been found in this part.",
                                     "Qualify Part cannot be used to change these objects."});
    // Both the shown and the accepted category become Fitting, even if None was accepted before.
    category_ = session_.part_type.category = PartCategory::kFitting;
  }

  void allow_stock(bool allowed) {
    mtChangeSensWithinItem(dialog_, kCategory, static_cast<int>(PartCategory::kStock), allowed);
  }

  // The tree

  ROUTE_EASYTL_fns_s tree_callbacks() {
    // Each callback forwards to a method of this dialog, so run() destroys the tree before the
    // dialog object goes. Rows with ids below kFirstObjectNode cannot be edited in place, which
    // keeps the fixed nodes from being renamed.
    return {
        .item_menu = [this](const EasyTree&, NodeId, void*) { return route_qualify_item_menu(); },
        .item_command = [this](const EasyTree&, int command, NodeId id, void*,
                               void*) { route_qualify_menu_command(command, id); },
        .node_event = [this](const EasyTree&, NodeId id, NodeEvent event,
                             void*) { route_qualify_node_event(id, event); },
        .options = {.mask = TreeListOptions::kAll,
                    .full_row_selection = true,
                    .keeps_selection_shown = true,
                    .branch_lines = true,
                    .multiple_selection = true},
        .can_edit = [](const EasyTree&, NodeId id, int, void*) { return id >= kFirstObjectNode; },
        .end_edit = [this](
                        const EasyTree&, NodeId id, int, std::string_view text,
                        void*) { return route_qualify_rename_cb(session_, id, std::string{text}); },
        .initial_column_width = kColumnWidth,
    };
  }

  // Runs when the dialog starts and again after each undo. The selection is forgotten first
  // because the rebuild replaces the rows it refers to.
  void route_qualify_init_tree_cb() {
    selection_.forget();
    tree_.route_qualify_build_tree();
    tree_.open_category(session_.is_fitting() ? kPortsNode : kCrossSectionsNode);
    route_qualify_update_sensitivity();
    // Asked each time, because an undo can bring a stock back or take one away.
    allow_stock(!route_qualify_work_part_has_stock());
  }

  // A default action, such as a double click, folds or unfolds the row and performs no command.
  // The buttons are refreshed after any event, since each may have changed what the selection
  // allows.
  void route_qualify_node_event(NodeId id, NodeEvent event) {
    if (event == NodeEvent::kSelected) selection_.on_selected(id);
    if (event == NodeEvent::kDeselected) selection_.on_deselected(id);
    if (event == NodeEvent::kDefaultAction) {
      tree_.list().set_node_expanded(id, !tree_.list().ask_node_expanded(id));
    }
    route_qualify_update_sensitivity();
  }

  void route_qualify_update_sensitivity() {
    // Rename is not in the table and has no item, so the loop must end with the table and not with
    // the last RowCommand.
    for (int command = 0; command < std::ssize(kRowCommands); ++command) {
      mtChangeItemSensitivity(dialog_, kFirstRowCommand + command,
                              selection_.allows(RowCommand{command}));
    }
  }

  // The list has selected the row already: alone, unless it was among the selected ones.
  TreeMenu route_qualify_item_menu() const {
    DSS_update_ws_immediate();
    TreeMenu menu = full_row_menu();
    // Commands that are not allowed are removed from the menu, whereas their buttons are greyed
    // out.
    std::erase_if(menu, [this](const TL_menu_entry_s& entry) {
      return !selection_.allows(RowCommand{entry.command});
    });
    return menu;
  }

  void route_qualify_menu_command(int command, NodeId id) {
    // Rename has to be sorted out before the table is indexed, since kRowCommands has no entry for
    // it. It sets no mark here: the edit starts in column 0, and route_qualify_rename_cb does the
    // work when the edit ends.
    if (RowCommand{command} != RowCommand::kRename) return run_step(kRowCommands[command]);
    selection_.route_qualify_deselect_all();
    tree_.list().do_edit_in_place(id, 0);
  }

  // Steps and their undo

  // An editor undoes to marks of its own, which must not rebuild the tree under the command.
  void run_step(const Command& command) {
    // The mark is set before the command starts, so that a failure can be undone back to it.
    const MarkId step = session_.route_qualify_set_step_mark(command.mark);
    undo_callback_.reset();
    try {
      // The lock lasts until the end of the try block, so the user cannot undo while an editor is
      // still at work.
      const UndoButtonScope undo_button{UndoButton::kLocked};
      if (command.perform(session_)) {
        session_.committed = true;
        selection_.route_qualify_deselect_all();
      }
    } catch (const std::exception& caught) {
      // A command that throws leaves none of its changes behind; the error is passed on only after
      // they have been undone.
      UI_ROUTE_undo_to_mark(step);
      KXS::Error::Severe::Convert(caught).Rethrow();
    }
    // Registered again before the dialog regains control, so that the user's next undo rebuilds
    // the tree. The highlighting and the buttons come after the command, which may have changed
    // the objects or cleared the selection.
    route_qualify_register_undo_cbs();
    selection_.route_qualify_highlight_selection();
    route_qualify_update_sensitivity();
  }

  void route_qualify_register_undo_cbs() {
    // The callback runs after the undo, when the model is back in its earlier state, so the
    // rebuilt tree shows what is really there.
    undo_callback_ =
        UNDO_KX_register_misc_cb({.after = [this](MarkId mark) { route_qualify_undo_cb(mark); }});
  }

  void route_qualify_undo_cb(MarkId mark) {
    // Undoing the first step means that nothing is left to keep. After New and Delete, undoing
    // Delete leaves the run committed; undoing New as well clears the flag, and closing with
    // Cancel then rolls back.
    if (mark == session_.first_step) {
      session_.first_step = kNoMark;
      session_.committed = false;
      lock_undo_button();
    }
    route_qualify_init_tree_cb();
  }

  QualifySession& session_;
  QualifyTree& tree_;
  TreeSelection& selection_;
  PartCategory category_ = session_.part_type.category;  // which follows once it is accepted
  bool create_features_ = false;
  Dialog dialog_;
  // Declared last and so destroyed first, because its callback uses the members above.
  Registration undo_callback_;
};

// Everything since `mark` becomes one step of undo.
void merge_steps(MarkId mark) {
  // Deleting marks removes places to stop at, not the changes between them. What remains is the
  // mark set before the dialog, which was hidden until now and becomes the one step the user sees.
  // If no mark follows it, there is nothing to merge.
  const auto session = journaled<VQOpen::Session>();
  if (const MarkId first_step = UNDO_KX_ask_next_mark(mark)) {
    session.DeleteUndoMarksUpToMark(first_step);
  }
  session.SetUndoMarkVisibility(mark, MarkVisibility::kVisible);
}

}  // namespace

void route_qualify_part() {
  const Tag part = CONTEXT_ask_work_part();
  const Tag manager = KXS::Routing::GetPartManager(part);
  QualifySession session{.part_type = PartTypeChoice::of(
                             KXS::Routing::PartManager::GetPartType(manager),
                             APP_is_current_application(ApplicationId::kElectricalRouting))};

  const HelpContext help{"route_qualify_part"};
  // Set before the unused stock data is removed, so that a run without a result brings that data
  // back too.
  const MarkId mark = journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kHidden, kTitle);
  const UndoButtonScope undo_button{UndoButton::kLocked};
  ROUTE_remove_unused_stock_data(part);
  UPDATE_do_update_no_message();

  QualifyDialog{session}.run();

  if (session.committed) {
    // The manager was looked up before the dialog, and a step may have deleted it since, so its
    // state is asked again here.
    route_qualify_apply_part_type(session.part_type, !RM_ask_alive_state(manager));
    merge_steps(mark);
    // The content is checked against the part type that has just been applied, so this has to come
    // after route_qualify_apply_part_type.
    if (!route_qualify_check_content(part, session.part_type)) {
      delete_cross_sections_with_stock_data(session.tree.cross_sections());
    }
  } else {
    // The undo needs the mark, so the mark is deleted only afterwards. A run that is not committed
    // leaves no entry in the undo list.
    UI_ROUTE_undo_to_mark(mark);
    journaled<VQOpen::Session>().DeleteUndoMark(mark);
  }
  DSS_update_ws_if_needed();
}
