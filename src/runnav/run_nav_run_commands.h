// The commands of the run navigator's rows that act on runs, spools and their members. Those
// without arguments are actions that the common command entry starts, and read the selection of
// the navigator's tree when they run.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/system/tag.h"
#include "host/undo/undo.h"

namespace KXS {
class RUN_NAV_run_node;
class RUN_NAV_node;
class TL_tree_list;
}  // namespace KXS

/// The navigator's tree; null without a module root, a navigator or a tree.
const KXS::TL_tree_list* RUN_NAV_ask_tree();
/// The objects of the tree's selected rows, as RUN_NAV_ask_selected_objects; empty without a tree.
Tags RUN_NAV_ask_tree_selection();

/// A visible mark through the journaled session; a failure to set one ends the command.
MarkId RUN_NAV_set_undo_mark(std::string_view label);
/// A visible mark of that translated name, where the host allows one now; else no mark.
MarkId RUN_NAV_set_guarded_undo_mark(std::string_view label);

// Run commands
void RUN_NAV_run_define();
void RUN_NAV_run_assign_path();
void RUN_NAV_run_assign_stock();
void RUN_NAV_run_replace_stock();
void RUN_NAV_run_place_part();
void RUN_NAV_run_attributes();
void RUN_NAV_run_integrate();
void RUN_NAV_run_split();
void RUN_NAV_run_transform_path();
void RUN_NAV_run_designate_delimiters();

/// The value of the attribute that routing keeps under the full name of `name`; empty for none.
std::string RUN_NAV_ask_pid_attribute(Tag object, std::string_view name);
void UI_RUN_NAV_make_run_active(Tag run);
void UI_RUN_NAV_make_run_inactive(Tag run);

/// The application view's specification, switched to a run's while a part is placed for it.
class RunNavSpecificationSwitch {
 public:
  RunNavSpecificationSwitch();
  /// Sets the run's specification and narrows the part library by the run's attributes.
  void switch_to(Tag run, const std::string& specification);
  /// Sets back the specification from before, once switched; a library filtered under an
  /// unchanged specification is told that it changed, which drops the run's filters.
  void restore();

 private:
  std::string saved_;
  std::string specification_;
  bool switched_ = false;
  bool filtered_ = false;
};

/// Runs the placement, which may switch the specification, and restores it on every way out.
void RUN_NAV_with_specification_restored(
    const std::function<void(RunNavSpecificationSwitch&)>& placement);
/// Highlights the members of the runs' own part that are connected, or those that are not, and
/// takes the highlight off everything else first.
void RUN_NAV_highlight_connected(const Tags& runs, bool connected, const std::string& label);

// Run items, spools and run positions

/// The object that a row shows for an item of a run; null for none.
Tag RUN_NAV_item_display_object(Tag item);
/// Numbers the run's From item, ordered members and To item; false, having told the user why
/// unless the members simply differ, when it cannot.
bool RUN_NAV_run_set_positions(const KXS::RUN_NAV_run_node& node);
/// Fills the node, then removes the run's positions from its From items, members and To items.
void RUN_NAV_run_remove_positions(const KXS::RUN_NAV_run_node& node);
/// The same on a node whose children have been made, leaving its row as it is.
void RUN_NAV_run_remove_position_titles(const KXS::RUN_NAV_run_node& node);
/// The stocks and part occurrences that the run's members show, stub items left out.
Tags RUN_NAV_run_position_targets(const KXS::RUN_NAV_run_node& node);
/// Removes the characteristic from the members of the run's spools, then from its other members.
void RUN_NAV_run_remove_characteristic(const std::string& title, const KXS::RUN_NAV_run_node& node);
void RUN_NAV_spool_remove_characteristic(const std::string& title, Tag spool_set);
/// "RUN_POSITION_" and the run's id.
std::string RUN_NAV_run_position_title(Tag run);
/// Updates the node, and has it make its children if it never has.
void RUN_NAV_fill_run_node(const KXS::RUN_NAV_run_node& node);
/// Has the node make its children if it never has.
void RUN_NAV_make_run_children(const KXS::RUN_NAV_run_node& node);
int RUN_NAV_count_referencing_runs(Tag object);

// What the item nodes share

void RUN_NAV_replace_selected_parts();
void RUN_NAV_remove_selected_parts();
/// In a logical part, draws the stock's segments dashed while it is removed, solid otherwise.
void RUN_NAV_stock_set_segment_font(Tag stock, bool removed);
/// Opens the characteristics editor with undo on the objects.
void RUN_NAV_edit_characteristics_of(const Tags& objects);
