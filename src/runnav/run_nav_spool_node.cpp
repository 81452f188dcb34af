// The spool row: the members of a run that carry one "SPOOL_ID". Renaming it renames the spool on
// every member, a member dropped on it joins the spool, and its menu removes the spool or its
// spool positions, or numbers them through the site's plug-in.
#include <algorithm>

#include "framework/services/command_entry.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/numbering.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_menu.h"
#include "runnav/run_nav_run_commands.h"
#include "runnav/run_nav_selection.h"
#include "stock/spools/generate_ids.h"

namespace KXS {
namespace {

using Routing::AttributesManager::SourceCategory;

TL_menu_entry_s item(int id, std::string_view label) {
  return RUN_NAV_menu_command(id, std::string{label});
}

// The objects come as a copy: each write may regroup the spool whose objects they are.
void write_spool_id(Tags objects, const std::string& spool_id) {
  RUN_NAV_write_attributes_in_batch([&] {
    for (const Tag object : objects) {
      Routing::AttributesManager::SetAttribute(object, charx_title::kSpoolId, CharxValue{spool_id},
                                               SourceCategory::kRouting, true);
    }
  });
}

Tags selected_spools(const TL_tree_list& tree) {
  Tags spools;
  for (const Tag object : RUN_NAV_ask_selected_objects(tree)) {
    if (om::is_a<RUN_NAV_spool_set>(object)) spools.push_back(object);
  }
  return spools;
}

// Each write may regroup the spools and delete their rows, so the sets are all read first.
void remove_from_spools(const Tags& spools, const std::string& title) {
  Tags members;
  for (const Tag spool : spools) {
    std::ranges::copy(om::read<RUN_NAV_spool_set>(spool).ask_objects(),
                      std::back_inserter(members));
  }
  RUN_NAV_write_attributes_in_batch([&] {
    for (const Tag member : members) Routing::AttributesManager::RemoveAttribute(member, title);
  });
}

void number_spool_positions(Tag spool) {
  const UI_ROUTE_position_numbering_fn plugin =
      ROUTE_resolve_numbering_plugin("ROUTE_SPOOL_POSITIONS");
  if (!plugin) return;
  RUN_NAV_set_guarded_undo_mark("Spool Positions");
  UI_ROUTE_set_spool_positions_input(plugin, om::read<RUN_NAV_spool_set>(spool).ask_objects());
  UI_ROUTE_enter_button_action(kNoButton, UI_ROUTE_spool_positions);
}

}  // namespace

TreeMenu RUN_NAV_spool_item_node::get_single_menu() const {
  return NAV_create_translated_menu(
      {item(kHideCommand, "Hide"), item(kShowCommand, "Show"), RUN_NAV_menu_separator(),
       item(kRemoveSpoolCommand, "Remove Spool"), item(kSpoolPositionsCommand, "Spool Positions"),
       item(kRemoveSpoolPositionsCommand, "Remove Positions"), RUN_NAV_menu_separator(),
       item(kInformationCommand, "Information")});
}

TreeMenu RUN_NAV_spool_item_node::get_multi_menu() const {
  return NAV_create_translated_menu(
      {item(kHideCommand, "Hide"), item(kShowCommand, "Show"), RUN_NAV_menu_separator(),
       item(kRemoveSpoolCommand, "Remove Spool"),
       item(kRemoveSpoolPositionsCommand, "Remove Positions"), RUN_NAV_menu_separator(),
       item(kInformationCommand, "Information")});
}

void RUN_NAV_spool_item_node::OnMenuCommand(const TL_tree_list& tree, TreeItem row, int command,
                                            void* data) const {
  const Tags spools = selected_spools(tree);
  switch (command) {
    case kHideCommand:
    case kShowCommand:
    case kInformationCommand:
      return RUN_NAV_node::OnMenuCommand(tree, row, command, data);
    case kRemoveSpoolCommand:
      OnSelected(tree, {row, 0}, false);
      RUN_NAV_set_guarded_undo_mark("Remove Spool");
      return remove_from_spools(spools, charx_title::kSpoolId);
    case kSpoolPositionsCommand:
      if (!spools.empty()) number_spool_positions(spools.front());
      return;
    case kRemoveSpoolPositionsCommand:
      RUN_NAV_set_guarded_undo_mark("Remove Positions");
      return remove_from_spools(spools, charx_title::kSpoolPosition);
    default:
      return;
  }
}

// The spool set goes with its row; the run makes a new one when the spool shows again.
void RUN_NAV_spool_item_node::OnRemoveFromTree(const TL_tree_list& tree, TreeItem row) const {
  const Tag spool = AskObject();
  if (const RUN_NAV_run_node* run = RUN_NAV_ask_owning_run_node(*this)) {
    run->ask_spool_items_set().remove_object(spool);
  }
  RUN_NAV_node::OnRemoveFromTree(tree, row);
  if (om::is_alive(spool)) om::destroy(spool);
}

bool RUN_NAV_spool_item_node::OnBeginLabelEdit(const TL_tree_list&, TreeCell cell) const {
  return cell.column == RUN_NAV_ask_item_tl_column();
}

// The spool set keeps its old id until the run's rows are rebuilt.
LabelEditResult RUN_NAV_spool_item_node::OnEndLabelEdit(const TL_tree_list&, TreeCell,
                                                        std::string_view text) const {
  RUN_NAV_set_guarded_undo_mark("Rename");
  write_spool_id(om::read<RUN_NAV_spool_set>(AskObject()).ask_objects(), std::string{text});
  return LabelEditResult::kAccepted;
}

// A component or stock of the same run joins the spool.
NAV_node::DropAnswer RUN_NAV_spool_item_node::kxIsDropValid(const NAV_node& dragged) const {
  const auto* node = dynamic_cast<const RUN_NAV_node*>(&dragged);
  const bool member = dynamic_cast<const RUN_NAV_comp_item_node*>(node) ||
                      dynamic_cast<const RUN_NAV_stock_item_node*>(node);
  if (!member) return kDropRefused;
  const RUN_NAV_run_node* run = RUN_NAV_ask_owning_run_node(*node);
  return run && run == RUN_NAV_ask_owning_run_node(*this) ? kDropAccepted : kDropRefused;
}

void RUN_NAV_spool_item_node::kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree,
                                            TreeCell, TreeCell target) const {
  const auto* node = dynamic_cast<const RUN_NAV_node*>(&dragged);
  RUN_NAV_set_guarded_undo_mark("Edit Routing");
  const std::string spool_id = om::read<RUN_NAV_spool_set>(AskObject()).ask_spool_id();
  if (node && om::is_alive(node->AskObject())) write_spool_id({node->AskObject()}, spool_id);
  if (tree.IsItemAlive(target.item)) tree.Expand(target.item, true);
}

}  // namespace KXS
