// What the run navigator's menus and commands act on: the selected rows of its tree.
#pragma once

#include <vector>

#include "host/system/tag.h"
#include "host/ui/tree_list.h"

namespace KXS {
class RUN_NAV_node;
class RUN_NAV_run_node;
}  // namespace KXS

/// What the selection holds, for the choice of a node's menu; item-set rows do not count.
enum class RunNavSelectionKind {
  kOneNode = 0,
  kOneClass = 1,  // several nodes of one class, or none
  kSeveralClasses = 2,
};

/// The nodes of the selected rows, in the tree's order of selection, item-set nodes left out.
std::vector<const KXS::RUN_NAV_node*> RUN_NAV_ask_selected_nodes(const KXS::TL_tree_list& tree);
/// The objects of those nodes, each once, in ascending tag order.
Tags RUN_NAV_ask_selected_objects(const KXS::TL_tree_list& tree);
RunNavSelectionKind RUN_NAV_ask_selection_kind(const KXS::TL_tree_list& tree);
/// Whether a selected row shows its objects shown.
bool RUN_NAV_any_selected_shown(const KXS::TL_tree_list& tree);
/// Whether a selected row shows its objects hidden or partly shown.
bool RUN_NAV_any_selected_hidden(const KXS::TL_tree_list& tree);
/// The nearest run node above the node; null when there is none.
const KXS::RUN_NAV_run_node* RUN_NAV_ask_owning_run_node(const KXS::RUN_NAV_node& node);
