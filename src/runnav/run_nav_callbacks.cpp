// What an open run navigator does when the routing model reports a change: each handler finds
// the rows of the object and adds, refreshes or deletes them.
#include <set>

#include "host/journal/display_manager.h"
#include "host/part/part.h"
#include "host/routing/plugins.h"
#include "host/routing/runs.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_selection.h"

namespace KXS {
namespace {

// The callback handles by their places among the module root's handles; the places that the
// stand-in's model has no reason for stay empty.
enum CallbackPosition : std::size_t {
  kObjectsBlanked = 3,
  kObjectsUnblanked = 4,
  kRunCreated = 13,
  kRunEdited = 14,
  kRunDeleted = 15,
  kRoutingCreated = 16,
  kRoutingEdited = 17,
  kRoutingDeleted = 18,
  kUpdateNode = 19,
  kHighlightNodesAndItems = 20,
  kCallbackPositions = 21,
};

bool in_navigator_part(const RUN_NAV_nav& navigator, Tag object) {
  return om::is_alive(object) && PART_ask_part_of_object(object) == navigator.ask_part();
}

void delete_rows(const std::vector<const RUN_NAV_node*>& nodes) {
  for (const RUN_NAV_node* node : nodes) {
    const TL_tree_list* tree = node->GetTreeList();
    if (tree && tree->IsItemAlive(node->GetItem())) tree->DeleteItem(node->GetItem());
  }
}

void insert_top_level(const TL_tree_list& tree, const RUN_NAV_node& node) {
  tree.InsertItem(nullptr, TreePosition::kSorted, node);
}

void on_run_created(const RUN_NAV_nav& navigator, Tag run) {
  if (!in_navigator_part(navigator, run)) return;
  if (const TL_tree_list* tree = navigator.ask_tree()) {
    insert_top_level(*tree, RUN_NAV_run_nodeFactory::object(run));
  }
  const Tag runs[] = {run};
  (void)ROUTE_execute_callbacks(RoutingCallbackReason::kRunCreated, runs);
}

void on_run_edited(const RUN_NAV_nav& navigator, Tag run) {
  if (!in_navigator_part(navigator, run)) return;
  for (const RUN_NAV_node* node : navigator.ask_object_nodes(run)) {
    navigator.update_children_recursive(*node);
  }
}

void on_run_deleted(const RUN_NAV_nav& navigator, Tag run) {
  if (!in_navigator_part(navigator, run)) return;
  delete_rows(navigator.ask_object_nodes(run));
}

void on_routing_created(const RUN_NAV_nav& navigator, Tag routing) {
  if (!in_navigator_part(navigator, routing)) return;
  if (const TL_tree_list* tree = navigator.ask_tree()) {
    insert_top_level(*tree, RUN_NAV_routing_nodeFactory::object(routing));
  }
}

bool in_any_routing(Tag run) { return ROUTE_ask_run_routing(run) != kNullTag; }

// A run moved into the routing leaves the top level; one that left it comes back there.
void on_routing_edited(const RUN_NAV_nav& navigator, Tag routing) {
  if (!in_navigator_part(navigator, routing)) return;
  const auto routing_nodes = navigator.ask_object_nodes(routing);
  if (routing_nodes.empty()) return;
  const RUN_NAV_node& first = *routing_nodes.front();
  for (const Tag run : ROUTE_ask_routing_runs(routing)) {
    std::vector<const RUN_NAV_node*> moved;
    for (const RUN_NAV_node* node : navigator.ask_object_nodes(run)) {
      if (node->ask_parent_node() != &first) moved.push_back(node);
    }
    delete_rows(moved);
  }
  // The routing's rows first lose a run that left it, so that the run is found without a row.
  navigator.update_children_recursive(first);
  for (const Tag run : ROUTE_run_ask_runs_in_part(navigator.ask_part())) {
    if (!in_any_routing(run) && navigator.ask_object_nodes(run).empty()) {
      ROUTE_run_created_reason().fire(run);
    }
  }
}

void on_routing_deleted(const RUN_NAV_nav& navigator, Tag routing) {
  if (!in_navigator_part(navigator, routing)) return;
  const auto routing_nodes = navigator.ask_object_nodes(routing);
  if (routing_nodes.empty()) return;
  for (const Tag run : ROUTE_ask_routing_runs(routing)) on_run_created(navigator, run);
  delete_rows({routing_nodes.front()});
}

void on_update_node(const RUN_NAV_nav& navigator, Tag object) {
  for (const RUN_NAV_node* node : navigator.ask_object_nodes(object)) node->update_node();
}

// A display change: the check boxes of the rows whose objects depend on the objects.
Registration listen_to_display(CallbackReason<const Tags&>& reason, Tag navigator) {
  return CALLBACK_add_function(reason, [navigator](const Tags& objects) {
    if (const auto* open = om::find<RUN_NAV_nav>(navigator)) open->update_item_states(objects);
  });
}

// Each handler hears of the navigator that it was registered for, as long as that lives.
template <void (*handle)(const RUN_NAV_nav&, Tag)>
Registration listen(CallbackReason<Tag>& reason, Tag navigator) {
  return CALLBACK_add_function(reason, [navigator](Tag object) {
    if (const auto* open = om::find<RUN_NAV_nav>(navigator)) handle(*open, object);
  });
}

}  // namespace

void RUN_NAV_module_root::initialize_callbacks(const RUN_NAV_nav& navigator) const {
  std::vector<Registration> handles(kCallbackPositions);
  const Tag nav = navigator.tag();
  handles[kObjectsBlanked] = listen_to_display(DISPLAY_objects_blanked_reason(), nav);
  handles[kObjectsUnblanked] = listen_to_display(DISPLAY_objects_unblanked_reason(), nav);
  handles[kRunCreated] = listen<on_run_created>(ROUTE_run_created_reason(), nav);
  handles[kRunEdited] = listen<on_run_edited>(ROUTE_run_edited_reason(), nav);
  handles[kRunDeleted] = listen<on_run_deleted>(ROUTE_run_deleted_reason(), nav);
  handles[kRoutingCreated] = listen<on_routing_created>(ROUTE_routing_created_reason(), nav);
  handles[kRoutingEdited] = listen<on_routing_edited>(ROUTE_routing_edited_reason(), nav);
  handles[kRoutingDeleted] = listen<on_routing_deleted>(ROUTE_routing_deleted_reason(), nav);
  handles[kUpdateNode] = listen<on_update_node>(ROUTE_run_nav_update_node_reason(), nav);
  handles[kHighlightNodesAndItems] = CALLBACK_add_function(
      RUN_NAV_highlight_nodes_and_items_reason(), [](const Tags& objects, bool on) {
        const RUN_NAV_highlight_data_t data{&objects, on};
        RUN_NAV_highlight_nodes_and_items(&data);
      });
  callback_fns_->handles = std::move(handles);
}

}  // namespace KXS
