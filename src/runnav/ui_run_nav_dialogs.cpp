// The run navigator's Find dialog, and the selection and highlighting of rows that the routing
// model and the navigator's commands ask for.
#include "runnav/ui_run_nav_dialogs.h"

#include "host/routing/runs.h"
#include "lumvar/highlighting.h"
#include "runnav/run_nav.h"

namespace {

using KXS::RUN_NAV_nav;
using KXS::RUN_NAV_node;
using KXS::TL_tree_list;

const RUN_NAV_nav* open_navigator() {
  const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  return root ? root->ask_run_nav() : nullptr;
}

void highlight_in_selection(Tag object, bool on) {
  const Tags shown = RUN_NAV_ask_associated_displayable_objs(object)->tags();
  if (shown.empty()) return;
  const int count = static_cast<int>(shown.size());
  on ? UI_ROUTE_selobj_hilite_tags(count, shown.data())
     : UI_ROUTE_selobj_unhilite_tags(count, shown.data());
}

// Selects the row from code, and shows it.
void select_row(const RUN_NAV_node& node, bool select) {
  const TL_tree_list* tree = node.GetTreeList();
  if (!tree) return;
  tree->Select(node.GetItem(), select);
  tree->EnsureVisible({node.GetItem(), 0});
}

void select_nodes_of(const RUN_NAV_nav& navigator, Tag object, bool select) {
  for (const RUN_NAV_node* node : navigator.ask_object_nodes(object)) select_row(*node, select);
}

}  // namespace

void RUN_NAV_highlight_nodes_and_items(const RUN_NAV_highlight_data_t* data) {
  const RUN_NAV_nav* navigator = open_navigator();
  const TL_tree_list* tree = navigator ? navigator->ask_tree() : nullptr;
  if (!data || !data->objects || data->objects->empty() || !tree) return;
  RUN_NAV_nav::QuietlyExpandNodes(*tree, tree->AskFirstItem());
  for (const Tag object : *data->objects) {
    for (const RUN_NAV_node* node : navigator->ask_object_nodes(object)) {
      select_row(*node, data->on);
      if (!KXS::Routing::IsRun(object)) highlight_in_selection(node->AskObject(), data->on);
    }
  }
  if (!data->on) RUN_NAV_nav::PruneNodes(*tree, tree->AskFirstItem());
}

void RUN_NAV_select_run_and_routing_nodes(Tag run, bool select) {
  const RUN_NAV_nav* navigator = open_navigator();
  const TL_tree_list* tree = navigator ? navigator->ask_tree() : nullptr;
  if (!tree) return;
  RUN_NAV_nav::QuietlyExpandNodes(*tree, tree->AskFirstItem());
  select_nodes_of(*navigator, run, select);
  const Tag routing = ROUTE_ask_run_routing(run);
  if (om::is_alive(routing)) select_nodes_of(*navigator, routing, select);
}

void RUN_NAV_select_object_node(const RUN_NAV_nav& navigator, Tag object, bool select) {
  const auto nodes = navigator.ask_object_nodes(object);
  if (nodes.size() != 1) return;
  select_row(*nodes.front(), select);
  if (KXS::Routing::IsRun(object)) {
    if (const TL_tree_list* tree = nodes.front()->GetTreeList()) {
      nodes.front()->OnSelected(*tree, {nodes.front()->GetItem(), 0}, select);
    }
  }
}
