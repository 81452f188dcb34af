// What an open run navigator does when the routing model reports a change: each handler finds
// the rows of the object and adds, refreshes or deletes them.
#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/journal/display_manager.h"
#include "host/part/attributes.h"
#include "host/part/files.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/plugins.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/system/guard.h"
#include "host/system/tag_table.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"
#include "runnav/run_nav_selection.h"

namespace KXS {
namespace {

// The callback handles by their places among the module root's handles; the places that the
// stand-in's model has no reason for stay empty.
enum CallbackPosition : std::size_t {
  kPartDeleted = 0,
  kObjectsBlanked = 3,
  kObjectsUnblanked = 4,
  kOccurrenceDisplayStatus = 5,
  kPartOccurrenceDeleted = 6,
  kStockCreated = 7,
  kStockEdited = 8,
  kStockDeleted = 9,
  kUserAttributeAdded = 10,
  kUserAttributeRemoved = 11,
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

// Tags in the order in which they first came, each once.
struct TagsOnce {
  Tags tags;
  host::TagTable met;

  void add(Tag tag) {
    if (met.insert(tag, 0)) tags.push_back(tag);
  }
  bool contains(Tag tag) const { return met.contains(tag); }
};

// While a batch of changes runs, the rows of the runs and routings that it touches wait for its
// end, and are then refreshed once each, in the order in which they were first touched.
struct PendingRefresh {
  int depth = 0;
  // What the outermost batch refreshes when it ends.
  BatchRefresh refresh = BatchRefresh::kTouchedRows;
  Tags routings_edited;                            // routings
  std::unordered_map<Tag, Tags> runs_of_routings;  // the runs that joined or left each
  std::unordered_set<Tag> routings_met;
  TagsOnce runs_edited;      // runs
  TagsOnce runs_to_rebuild;  // run nodes
  TagsOnce runs_to_update;   // run nodes
  // Rows refreshed once at the end: a spool's row would otherwise look at all its members after
  // each member's write.
  TagsOnce rows_to_update;

  bool batching() const { return depth > 0; }
  void add_row(Tag row) { rows_to_update.add(row); }
  void add_routing_runs(Tag routing, const Tags& runs) {
    if (routings_met.insert(routing).second) routings_edited.push_back(routing);
    Tags& changed = runs_of_routings[routing];
    changed.insert(changed.end(), runs.begin(), runs.end());
  }
  void clear() { *this = PendingRefresh{.depth = depth, .refresh = refresh}; }
  // Its caller refreshes every row itself afterwards.
  bool rebuilds_only() const { return batching() && refresh == BatchRefresh::kRebuildsOnly; }
};
PendingRefresh pending;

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
  if (pending.batching()) return pending.runs_edited.add(run);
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

// In the order in which the routing holds them, where a batch joined several.
Tags joined_runs(Tag routing, const Tags& changed) {
  Tags joined;
  for (const Tag run : changed) {
    if (om::is_alive(run) && ROUTE_ask_run_routing(run) == routing) joined.push_back(run);
  }
  if (joined.size() < 2) return joined;
  const std::unordered_set<Tag> wanted(joined.begin(), joined.end());
  joined.clear();
  for (const Tag run : ROUTE_ask_routing_runs(routing)) {
    if (wanted.contains(run)) joined.push_back(run);
  }
  return joined;
}

// Oldest first, as the part lists them, each once.
Tags left_runs(const Tags& changed) {
  Tags left;
  for (const Tag run : changed) {
    if (om::is_alive(run) && !in_any_routing(run)) left.push_back(run);
  }
  std::ranges::sort(left);
  left.erase(std::ranges::unique(left).begin(), left.end());
  return left;
}

bool is_shown_under(const RUN_NAV_nav& navigator, Tag run, const RUN_NAV_node& routing) {
  return std::ranges::any_of(navigator.ask_object_nodes(run), [&](const RUN_NAV_node* node) {
    return node->ask_parent_node() == &routing;
  });
}

// The routing's own row, and which runs it holds: the rows of the runs that stay in it show what
// they showed, and only the runs that changed are looked at.
void refresh_routing_row(const RUN_NAV_nav& navigator, const RUN_NAV_node& routing,
                         const Tags& changed, const Tags& joined) {
  const TL_tree_list* tree = routing.GetTreeList();
  if (!tree) return;
  const TreeItem item = routing.GetItem();
  routing.update_icon();
  const auto before = static_cast<RunNavVisibility>(tree->AskStateImage(item));
  if (!changed.empty()) {
    tree->SetStateImage(item,
                        RUN_NAV_ask_routing_visibility_after(routing.AskObject(), before, changed));
  }
  routing.update_labels();
  if (!tree->IsExpanded(item)) return routing.reset_collapsed_node();
  for (const Tag run : changed) {
    if (om::is_alive(run) && ROUTE_ask_run_routing(run) == routing.AskObject()) continue;
    std::vector<const RUN_NAV_node*> gone;
    for (const RUN_NAV_node* node : navigator.ask_object_nodes(run)) {
      if (node->ask_parent_node() == &routing) gone.push_back(node);
    }
    delete_rows(gone);
  }
  for (const Tag run : joined) {
    if (!is_shown_under(navigator, run, routing)) {
      tree->InsertItem(item, TreePosition::kSorted, RUN_NAV_run_nodeFactory::object(run));
    }
  }
}

// A run moved into the routing leaves the top level; one that left it comes back there.
void on_routing_edited(const RUN_NAV_nav& navigator, Tag routing, const Tags& changed) {
  if (!in_navigator_part(navigator, routing)) return;
  if (pending.batching()) {
    return pending.add_routing_runs(routing, changed);
  }
  const auto routing_nodes = navigator.ask_object_nodes(routing);
  if (routing_nodes.empty()) return;
  const RUN_NAV_node& first = *routing_nodes.front();
  const Tags joined = joined_runs(routing, changed);
  for (const Tag run : joined) {
    std::vector<const RUN_NAV_node*> moved;
    for (const RUN_NAV_node* node : navigator.ask_object_nodes(run)) {
      if (node->ask_parent_node() != &first) moved.push_back(node);
    }
    delete_rows(moved);
  }
  refresh_routing_row(navigator, first, changed, joined);
  for (const Tag run : left_runs(changed)) {
    if (navigator.ask_object_nodes(run).empty()) ROUTE_run_created_reason().fire(run);
  }
}

void on_routing_deleted(const RUN_NAV_nav& navigator, Tag routing) {
  if (!in_navigator_part(navigator, routing)) return;
  const auto routing_nodes = navigator.ask_object_nodes(routing);
  if (routing_nodes.empty()) return;
  for (const Tag run : ROUTE_ask_routing_runs(routing)) on_run_created(navigator, run);
  delete_rows({routing_nodes.front()});
}

// The object's rows, then the first row of each spool of it.
std::vector<const RUN_NAV_node*> RUN_NAV_ask_object_nodes_with_spools(const RUN_NAV_nav& navigator,
                                                                      Tag object) {
  auto nodes = navigator.ask_object_nodes(object);
  for (const Tag spool : om::referrers<RUN_NAV_spool_set>(object)) {
    const auto spool_nodes = navigator.ask_object_nodes(spool);
    if (!spool_nodes.empty()) nodes.push_back(spool_nodes.front());
  }
  return nodes;
}

bool is_spool_node_of_one(const RUN_NAV_node* node) {
  const auto* spool = dynamic_cast<const RUN_NAV_spool_item_node*>(node);
  return spool && om::read<RUN_NAV_spool_set>(spool->AskObject()).ask_objects().size() == 1;
}

// A spool that loses its last member goes with it; the members' rows go first.
void on_object_deleted(const RUN_NAV_nav& navigator, Tag object) {
  if (!in_navigator_part(navigator, object)) return;
  std::vector<const RUN_NAV_node*> others;
  std::vector<const RUN_NAV_node*> spools;
  for (const RUN_NAV_node* node : RUN_NAV_ask_object_nodes_with_spools(navigator, object)) {
    const RUN_NAV_node* parent = node->ask_parent_node();
    const bool last_of_spool = is_spool_node_of_one(parent);
    const RUN_NAV_node* row = last_of_spool ? parent : node;
    if (const RUN_NAV_run_node* run = RUN_NAV_ask_owning_run_node(*node)) run->removeObject(object);
    auto& rows =
        last_of_spool || dynamic_cast<const RUN_NAV_spool_item_node*>(row) ? spools : others;
    if (std::ranges::find(rows, row) == rows.end()) rows.push_back(row);
  }
  delete_rows(others);
  delete_rows(spools);
}

// The runs along a new stock are told as edited, to every listener.
void on_stock_created(const RUN_NAV_nav& navigator, Tag stock) {
  if (!in_navigator_part(navigator, stock)) return;
  Tags runs;
  for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
    for (const Tag run : ROUTE_ask_segment_runs(segment)) {
      if (std::ranges::find(runs, run) == runs.end()) runs.push_back(run);
    }
  }
  for (const Tag run : runs) ROUTE_run_edited_reason().fire(run);
}

void add_run_node(std::vector<const RUN_NAV_node*>& runs, const RUN_NAV_node* run) {
  if (run && std::ranges::find(runs, run) == runs.end()) runs.push_back(run);
}

// The runs above the rows of the stocks, and the rows of the runs along them, each rebuilt once
// however many of the stocks it holds.
void on_stocks_edited(const RUN_NAV_nav& navigator, const Tags& stocks) {
  std::vector<const RUN_NAV_node*> runs;
  for (const Tag stock : stocks) {
    if (!in_navigator_part(navigator, stock)) continue;
    for (const RUN_NAV_node* node : navigator.ask_object_nodes(stock)) {
      add_run_node(runs, RUN_NAV_ask_owning_run_node(*node));
    }
    for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
      for (const Tag run : ROUTE_ask_segment_runs(segment)) {
        for (const RUN_NAV_node* node : navigator.ask_object_nodes(run)) add_run_node(runs, node);
      }
    }
  }
  for (const RUN_NAV_node* run : runs) {
    if (!om::is_alive(run->tag())) continue;
    if (pending.batching()) {
      pending.runs_to_rebuild.add(run->tag());
    } else {
      navigator.update_children_recursive(*run);
    }
  }
}

// An occurrence shown or hidden on its own; a change of its layer leaves its check boxes as
// they are.
void on_occurrence_display_status(const RUN_NAV_nav& navigator, Tag occurrence,
                                  OccDisplayStatus status) {
  if (status == OccDisplayStatus::kBlankChanged) navigator.update_item_states({occurrence});
}

// A stock body stands for its stock, an instance for its part occurrence.
Tag shown_object(Tag object) {
  const Tag in_work = ROUTE_ask_object_in_work(object);
  if (in_work == kNullTag) return kNullTag;
  if (const Tag stock = ROUTE_stock_body_ask_stock(in_work)) return stock;
  if (OCC_is_instance(in_work)) return OCC_ask_part_occ_of_instance(in_work);
  return in_work;
}

// A changed "SPOOL_ID" regroups the spools of each run above the rows once; any other attribute
// only refreshes the cells.
void on_attribute_changed(const RUN_NAV_nav& navigator, Tag changed, const std::string& title) {
  if (!om::is_alive(changed)) return;
  const bool spool_id = equals_ignoring_case(title, charx_title::kSpoolId);
  if (pending.rebuilds_only() && !spool_id) return;
  const Tag object = shown_object(changed);
  if (object == kNullTag) return;
  const auto nodes = spool_id ? RUN_NAV_ask_object_nodes_with_spools(navigator, object)
                              : navigator.ask_object_nodes(object);
  std::vector<const RUN_NAV_run_node*> runs;
  for (const RUN_NAV_node* node : nodes) {
    pending.batching() ? pending.add_row(node->tag()) : node->update_node();
    const RUN_NAV_run_node* run = RUN_NAV_ask_owning_run_node(*node);
    if (run && std::ranges::find(runs, run) == runs.end()) runs.push_back(run);
  }
  for (const RUN_NAV_run_node* run : runs) {
    if (pending.batching()) {
      (spool_id ? pending.runs_to_rebuild : pending.runs_to_update).add(run->tag());
    } else {
      spool_id ? navigator.update_children_recursive(*run) : run->update_node();
    }
  }
}

// What a batch of changes left for the rows: the routings first, which may move runs, then each
// run once, rebuilt or only refreshed.
void flush(const RUN_NAV_nav& navigator, BatchRefresh refresh) {
  PendingRefresh done = std::exchange(pending, PendingRefresh{});
  if (refresh == BatchRefresh::kRebuildsOnly) {
    done.rows_to_update = {};
    done.runs_to_update = {};
  }
  // A rebuild refreshes every row below its run that it keeps and deletes the others, so the rows
  // below a run that is rebuilt wait for it; but a sorted tree places the rows that the rebuild
  // makes by their siblings' cells, which must be fresh by then.
  const TL_tree_list* tree = navigator.ask_tree();
  const bool rebuilds_refresh = tree && !RUN_NAV_is_tree_sorted(*tree);
  for (const Tag row : done.rows_to_update.tags) {
    const auto* node = om::find<RUN_NAV_node>(row);
    if (!node || !node->GetTreeList()) continue;
    const RUN_NAV_run_node* run = rebuilds_refresh ? RUN_NAV_ask_owning_run_node(*node) : nullptr;
    if (!run || !done.runs_to_rebuild.contains(run->tag())) node->update_node();
  }
  for (const Tag routing : done.routings_edited) {
    on_routing_edited(navigator, routing, done.runs_of_routings.at(routing));
  }
  std::unordered_set<Tag> rebuilt;
  const auto rebuild = [&](const RUN_NAV_node& node) {
    if (rebuilt.insert(node.tag()).second) navigator.update_children_recursive(node);
  };
  for (const Tag run : done.runs_edited.tags) {
    if (!in_navigator_part(navigator, run)) continue;
    for (const RUN_NAV_node* node : navigator.ask_object_nodes(run)) rebuild(*node);
  }
  for (const Tag run : done.runs_to_rebuild.tags) {
    if (const auto* node = om::find<RUN_NAV_run_node>(run)) rebuild(*node);
  }
  for (const Tag run : done.runs_to_update.tags) {
    const auto* node = om::find<RUN_NAV_run_node>(run);
    if (node && !rebuilt.contains(run)) node->update_node();
  }
}

Registration listen_to_attributes(CallbackReason<Tag, const std::string&>& reason, Tag navigator) {
  return CALLBACK_add_function(reason, [navigator](Tag object, const std::string& title) {
    if (const auto* open = om::find<RUN_NAV_nav>(navigator)) {
      on_attribute_changed(*open, object, title);
    }
  });
}

// A part that goes takes its saved tree state along; the navigator's own part empties the tree.
void on_part_deleted(const RUN_NAV_nav& navigator, Tag part) {
  if (const RUN_NAV_module_root* root = RUN_NAV_find_module_root()) {
    root->GetRunNavSavedState().DeleteStateForPart(part);
  }
  if (part != navigator.ask_part()) return;
  RUN_NAV_save_columns();
  if (const TL_tree_list* tree = navigator.ask_tree()) {
    while (const TreeItem item = tree->AskFirstItem()) tree->DeleteItem(item);
  }
  navigator.set_part(kNullTag);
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

void RUN_NAV_write_attributes_in_batch(const std::function<void()>& writes, BatchRefresh refresh) {
  if (++pending.depth == 1) pending.refresh = refresh;
  // The undo that follows an error takes the rows back with the model.
  tidy_on_failure(writes, [] {
    if (--pending.depth == 0) pending.clear();
  });
  if (--pending.depth > 0) return;
  const RUN_NAV_module_root* root = RUN_NAV_find_module_root();
  if (const RUN_NAV_nav* navigator = root ? root->ask_run_nav() : nullptr) {
    return flush(*navigator, refresh);
  }
  pending.clear();
}

void RUN_NAV_module_root::initialize_callbacks(const RUN_NAV_nav& navigator) const {
  std::vector<Registration> handles(kCallbackPositions);
  const Tag nav = navigator.tag();
  handles[kObjectsBlanked] = listen_to_display(DISPLAY_objects_blanked_reason(), nav);
  handles[kObjectsUnblanked] = listen_to_display(DISPLAY_objects_unblanked_reason(), nav);
  handles[kPartDeleted] = PART_add_delete_part_cb([nav](Tag part) {
    if (const auto* open = om::find<RUN_NAV_nav>(nav)) on_part_deleted(*open, part);
  });
  handles[kOccurrenceDisplayStatus] =
      OCC_add_dspy_status_cb([nav](Tag occurrence, OccDisplayStatus status) {
        if (const auto* open = om::find<RUN_NAV_nav>(nav)) {
          on_occurrence_display_status(*open, occurrence, status);
        }
      });
  handles[kPartOccurrenceDeleted] = listen<on_object_deleted>(OCC_delete_part_occ_reason(), nav);
  handles[kStockCreated] = listen<on_stock_created>(ROUTE_stock_created_reason(), nav);
  handles[kStockEdited] =
      CALLBACK_add_function(ROUTE_stock_edited_reason(), [nav](const Tags& stocks) {
        if (const auto* open = om::find<RUN_NAV_nav>(nav)) on_stocks_edited(*open, stocks);
      });
  handles[kStockDeleted] = listen<on_object_deleted>(ROUTE_stock_deleted_reason(), nav);
  handles[kUserAttributeAdded] = listen_to_attributes(Attr::ADD_USER_ATTRIBUTE_REASON(), nav);
  handles[kUserAttributeRemoved] =
      listen_to_attributes(Attr::POST_REMOVE_USER_ATTRIBUTE_REASON(), nav);
  handles[kRunCreated] = listen<on_run_created>(ROUTE_run_created_reason(), nav);
  handles[kRunEdited] = listen<on_run_edited>(ROUTE_run_edited_reason(), nav);
  handles[kRunDeleted] = listen<on_run_deleted>(ROUTE_run_deleted_reason(), nav);
  handles[kRoutingCreated] = listen<on_routing_created>(ROUTE_routing_created_reason(), nav);
  handles[kRoutingEdited] =
      CALLBACK_add_function(ROUTE_routing_edited_reason(), [nav](Tag routing, const Tags& runs) {
        if (const auto* open = om::find<RUN_NAV_nav>(nav)) on_routing_edited(*open, routing, runs);
      });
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
