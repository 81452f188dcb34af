// The run navigator's tree-list application: it makes the window and the tree, shows the routings
// of the work part and the runs outside any routing, keeps which nodes show which object, and
// follows the cross-selection with the graphics window.
#include <algorithm>
#include <unordered_set>

#include "framework/services/ui_helpers.h"
#include "host/routing/runs.h"
#include "host/system/text.h"
#include "host/ui/menubar.h"
#include "host/ui/persistent_selection.h"
#include "host/undo/undo.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"
#include "runnav/run_nav_menu.h"

namespace KXS {
namespace {

bool in_no_routing(Tag run) { return ROUTE_ask_run_routing(run) == kNullTag; }

// The routings of the part, then its runs that no routing holds.
Tags top_level_objects(Tag part) {
  // A run held by a routing is left out here, so the part lists it through its routing and not a
  // second time at the top.
  Tags wanted = ROUTE_ask_routings_in_part(part);
  for (const Tag run : ROUTE_run_ask_runs_in_part(part)) {
    if (in_no_routing(run)) wanted.push_back(run);
  }
  return wanted;
}

// Makes a new node object at each call, so refresh_nav() calls it just for an object that has no
// row yet.
const RUN_NAV_node& node_for_top_level(Tag object) {
  if (Routing::IsRun(object)) return RUN_NAV_run_nodeFactory::object(object);
  return RUN_NAV_routing_nodeFactory::object(object);
}

// The cast works on an address, so a row of another class gives null instead of throwing, and
// callers test for that.
const RUN_NAV_node* node_of(const TL_tree_list& tree, TreeItem item) {
  return dynamic_cast<const RUN_NAV_node*>(&tree.AskNode(item));
}

// The selection client: an occurrence is of interest when a run reaches it through a port.
PscmInterest RUN_NAV_pscm_filter(Tag object, Tag& told) {
  // Set before the answer is known, so the object is told as itself whether or not it is of
  // interest.
  told = object;
  return RUN_NAV_is_run_component(object) ? PscmInterest::kInterested
                                          : PscmInterest::kNotInterested;
}

void RUN_NAV_select_object_nodes(const RUN_NAV_nav& navigator, Tag object, bool selected) {
  // The picked object is first mapped to the one that rows hold, and since one object can have
  // several rows, the selection goes to each row found. A node that has left its tree is passed
  // over.
  for (const RUN_NAV_node* node : navigator.ask_object_nodes(RUN_NAV_object_shown_for(object))) {
    if (const TL_tree_list* tree = node->GetTreeList()) tree->Select(node->GetItem(), selected);
  }
}

void RUN_NAV_pscm_notify(const RUN_NAV_nav& navigator, PscmReason reason, Tag object) {
  switch (reason) {
    case PscmReason::kUserEvent:
    case PscmReason::kCleared:
    case PscmReason::kReset:
    case PscmReason::kRestarted:
      // These four reasons drop the whole selection and do not look at the object.
      if (const TL_tree_list* tree = navigator.ask_tree()) tree->DeselectAll();
      return;
    case PscmReason::kSelected:
    case PscmReason::kDeselected:
      return RUN_NAV_select_object_nodes(navigator, object, reason == PscmReason::kSelected);
  }
}

// The navigator while it is open and names the client `id`; a client that an undo may bring back
// stays registered and hears nothing meanwhile.
const RUN_NAV_nav* naming(Tag navigator, int id) {
  // Both the tag and the client id must match. A closed navigator has given up its id in
  // implement_unload(), and a client from an earlier opening has another id than the one the
  // navigator holds now, so neither gets through.
  const RUN_NAV_module_root* root = RUN_NAV_find_module_root();
  const RUN_NAV_nav* open = root ? root->ask_run_nav() : nullptr;
  return open && open->tag() == navigator && open->ask_pscm_id() == id ? open : nullptr;
}

std::shared_ptr<const PscmClient> selection_client(Tag navigator) {
  // The two callbacks are built before the client exists, yet they need its id. They share this
  // integer, which starts at -1 and is filled in once the client is made. They hold the
  // navigator's tag and not its address, and look it up afresh at each call.
  const auto id = std::make_shared<int>(-1);
  auto client = std::make_shared<const PscmClient>(
      PSCM_registration_s{.filter =
                              [navigator, id](Tag object, Tag& told) {
                                // This early answer leaves `told` as the caller passed it.
                                if (!naming(navigator, *id)) return PscmInterest::kNotInterested;
                                return RUN_NAV_pscm_filter(object, told);
                              },
                          .notify =
                              [navigator, id](PscmReason reason, Tag object) {
                                if (const RUN_NAV_nav* open = naming(navigator, *id)) {
                                  RUN_NAV_pscm_notify(*open, reason, object);
                                }
                              }});
  *id = client->id();
  return client;
}

// The callbacks are no stored value: an undone close registers them again once the navigator is
// open again, and the menubar enters its state.
void reopen_after_undone_close(Tag navigator) {
  // The root and its navigator are asked anew, since this runs during an undo. If no navigator is
  // open, or a different one is, the callbacks and the menubar state are left alone.
  const RUN_NAV_module_root* root = RUN_NAV_find_module_root();
  const RUN_NAV_nav* open = root ? root->ask_run_nav() : nullptr;
  if (!open || open->tag() != navigator) return;
  root->initialize_callbacks(*open);
  smUIenterState(kStateRunNavigator);
}

// An undo of the opening leaves the navigator's selection client and its callbacks.
void RUN_NAV_nav_undo_handler(int client) {
  // The id is still -1 when init_object() did not finish, and then there is no client id to give
  // back.
  if (client != -1) PSCM_client_deregister(client);
  if (const RUN_NAV_module_root* root = RUN_NAV_find_module_root()) root->delete_callbacks();
  smUIexitState(kStateRunNavigator);
}

}  // namespace

const RUN_NAV_nav& RUN_NAV_navFactory::object() {
  // The handler is registered before the navigator is created, so an undo reaches it after the
  // creation has been taken back. The navigator can no longer be asked for its client id then,
  // which is why the id is kept in a shared integer outside it.
  auto client = std::make_shared<int>(-1);
  om::on_undo([client] { RUN_NAV_nav_undo_handler(*client); });
  const auto& navigator = om::read<RUN_NAV_nav>(om::create(kNullTag, RUN_NAV_nav{}));
  navigator.init_object();
  *client = navigator.ask_pscm_id();
  return navigator;
}

void RUN_NAV_nav::init_object() const {
  const RUN_NAV_module_root& root = *RUN_NAV_ask_module_root();
  // naming() finds the navigator through the root, so the root must know it before the selection
  // client can be heard.
  root.set_run_nav(this);
  const KXTL_tree_list_manager& window = KXTL_create_tree_manager(*this);
  window.SetTitle(LongName());
  const TL_tree_list& tree = window.CreateTreeList();
  {
    // This edit is closed before the tree is filled, because refresh_nav() gets the tree through
    // ask_tree(), which reads the tag stored here.
    auto navigator = om::edit<RUN_NAV_nav>(tag());
    navigator->tree_manager_ = window.tag();
    navigator->tree_ = tree.tag();
  }
  tree.SetOptions({.mask = TreeListOptions::kAll,
                   .full_row_selection = true,
                   .keeps_selection_shown = true,
                   .multiple_selection = true,
                   .column_headers = true});
  // Counts the shown columns alone, so positions have no gaps: of three columns with the second
  // hidden, the first goes in at 0 and the third at 1. The columns must precede the rows, because
  // a row writes its cells as it enters the tree.
  int inserted = 0;
  for (const NAV_column* column : root.ask_column_data()) {
    if (RUN_NAV_is_column_shown(*column)) RUN_NAV_insert_tree_column(tree, *column, inserted++);
  }
  KXTL_prevent_redraw(tree);
  {
    auto navigator = om::edit<RUN_NAV_nav>(tag());
    // The client and its id are stored in one edit; the callbacks answer once the id stored here
    // equals the one they share.
    navigator->client_ = selection_client(tag());
    navigator->pscm_id_ = navigator->client_->id();
  }
  const Tag part = CONTEXT_ask_work_part();
  // Without a work part this returns at once, and the window opens with an empty tree.
  refresh_nav(part);
  set_part(part);
  window.SetTreeList(tree);
  smUIenterState(kStateRunNavigator);
}

std::string RUN_NAV_nav::ShortName() const { return nat110("RUNNAV"); }
std::string RUN_NAV_nav::LongName() const { return nat110("Run Navigator"); }
bool RUN_NAV_nav::OnNotify(TreeNotification notification) const {
  return KXTL_tree_list_application::OnNotify(notification);
}

// Callers test the result for null, since implement_unload() clears the tag.
const TL_tree_list* RUN_NAV_nav::ask_tree() const { return om::find<TL_tree_list>(tree_); }

const KXTL_tree_list_manager* RUN_NAV_nav::ask_manager() const {
  return om::find<KXTL_tree_list_manager>(tree_manager_);
}

void RUN_NAV_nav::set_part(Tag part) const {
  // An unchanged part opens no edit, so the navigator is not modified for nothing.
  if (part_tag_ != part) om::edit<RUN_NAV_nav>(tag())->part_tag_ = part;
}

// Brings the top-level rows in line with the part while keeping the rows that still hold. With A,
// B and C wanted and rows A, X and B there, A and B are refreshed, X is deleted and C is inserted.
void RUN_NAV_nav::refresh_nav(Tag part) const {
  const TL_tree_list* tree = ask_tree();
  if (part == kNullTag || !tree) return;
  const Tags wanted = top_level_objects(part);
  std::unordered_set<Tag> unshown(wanted.begin(), wanted.end());
  std::vector<TreeItem> rows;
  // The rows are gathered before the first deletion, because a deleted item could not be asked for
  // its next sibling.
  for (TreeItem item = tree->AskFirstItem(); item; item = tree->AskNextSibling(item)) {
    rows.push_back(item);
  }
  for (const TreeItem item : rows) {
    const RUN_NAV_node* node = node_of(*tree, item);
    // The erase gives 0 for an object that is not wanted, and also for one that an earlier row has
    // already claimed, so a second row of the same object goes too.
    if (!node || unshown.erase(node->AskObject()) == 0) {
      tree->DeleteItem(item);
      continue;
    }
    update_children_recursive(*node);
  }
  // Walks the ordered list and not the hash set, so that new rows go in by a repeatable order.
  for (const Tag object : wanted) {
    if (unshown.contains(object)) {
      tree->InsertItem(nullptr, TreePosition::kSorted, node_for_top_level(object));
    }
  }
}

std::vector<const RUN_NAV_node*> RUN_NAV_nav::ask_object_nodes(Tag object) const {
  std::vector<const RUN_NAV_node*> nodes;
  if (object == kNullTag) return nodes;
  // No table of rows is kept: the nodes that refer to the object are searched, and those marked as
  // mapped and standing in this navigator's tree are taken.
  for (const Tag tag : om::referrers<RUN_NAV_node>(object)) {
    const auto* node = om::find<RUN_NAV_node>(tag);
    if (node && node->mapped_ && node->ask_navigator() == this) nodes.push_back(node);
  }
  return nodes;
}

void RUN_NAV_nav::add_to_map(Tag object, const RUN_NAV_node& node) const {
  // Entering the map means setting the node's own flag. A node without an object stays unmapped,
  // in agreement with ask_object_nodes(), which finds nothing for a null tag.
  if (object != kNullTag && !node.mapped_) om::edit<RUN_NAV_node>(node.tag())->mapped_ = true;
}

void RUN_NAV_nav::del_from_map(Tag, const RUN_NAV_node& node) const {
  if (node.mapped_) om::edit<RUN_NAV_node>(node.tag())->mapped_ = false;
}

bool RUN_NAV_nav::is_visible() const {
  const KXTL_tree_list_manager* window = ask_manager();
  return window && window->IsVisible();
}

void RUN_NAV_nav::set_visible(bool visible) const {
  if (const KXTL_tree_list_manager* window = ask_manager()) window->SetVisibility(visible);
}

void RUN_NAV_nav::update_children_recursive(const RUN_NAV_node& node) const {
  if (!node.GetTreeList()) return;
  node.update_node();
  update_children_below(node);
}

// A row that the rules make now is refreshed as it goes in, so only the rows that were there
// before are refreshed again.
void RUN_NAV_nav::update_children_below(const RUN_NAV_node& node) const {
  const TL_tree_list* tree = node.GetTreeList();
  if (!tree) return;
  const TreeItem item = node.GetItem();
  // A collapsed row drops its children here instead of refreshing them, so the refresh goes down
  // through expanded rows and its cost follows what is open.
  if (!tree->IsExpanded(item)) return node.reset_collapsed_node();
  std::vector<TreeItem> before;
  for (TreeItem child = tree->AskFirstChild(item); child; child = tree->AskNextSibling(child)) {
    before.push_back(child);
  }
  // Sorted for the binary search below, which tells old rows from new ones.
  std::ranges::sort(before);
  node.AskRules()->CreateChildNodes(node.AskObject(), node, item, *tree, 0);
  for (const RUN_NAV_node* child : node.ask_child_nodes()) {
    // With rows a and b there before and a, b and c after, a and b have their cells written again,
    // while c goes straight on to its own children.
    const bool made_now = !std::ranges::binary_search(before, child->GetItem());
    made_now ? update_children_below(*child) : update_children_recursive(*child);
  }
}

void RUN_NAV_nav::PruneNodes(const TL_tree_list& tree, TreeItem item) {
  for (; item; item = tree.AskNextSibling(item)) {
    const RUN_NAV_node* node = node_of(tree, item);
    if (!node) return;
    // The reset comes before the descent: a collapsed row has lost its children by then, so the
    // recursion goes on below expanded rows alone.
    node->reset_collapsed_node();
    PruneNodes(tree, tree.AskFirstChild(item));
  }
}

void RUN_NAV_nav::QuietlyExpandNodes(const TL_tree_list& tree, TreeItem item) {
  for (; item; item = tree.AskNextSibling(item)) {
    // The kCreating query sets this walk apart from PruneNodes(), which asks for a first child
    // without it. A null first child ends the recursion.
    QuietlyExpandNodes(tree, tree.AskFirstChild(item, ChildQuery::kCreating));
  }
}

void RUN_NAV_nav::implement_unload() const {
  // First, so that an undo comes to it after all that follows has been taken back.
  om::on_undo([navigator = tag()] { reopen_after_undone_close(navigator); });
  smUIexitState(kStateRunNavigator);
  // The window and the tree are found through the tags that are cleared below, so they must be
  // released and closed first.
  if (const KXTL_tree_list_manager* window = ask_manager()) {
    if (const TL_tree_list* tree = ask_tree()) KXTL_prevent_redraw(*tree);
    window->ReleaseTreeList();
    window->Close();
  }
  // From here on naming() finds no open navigator, and the selection client's callbacks do
  // nothing.
  if (const RUN_NAV_module_root* root = RUN_NAV_ask_module_root()) root->set_run_nav(nullptr);
  auto navigator = om::edit<RUN_NAV_nav>(tag());
  navigator->tree_ = kNullTag;
  navigator->tree_manager_ = kNullTag;
  // The undo's image keeps the client: it goes when nothing can bring the navigator back open.
  navigator->pscm_id_ = -1;
  navigator->client_ = nullptr;
}

void RUN_NAV_nav::links(om::Links& links) {
  KXTL_tree_list_application::links(links);
  // Both are declared as used and not as owned; closing them is the work of implement_unload().
  links.uses(tree_manager_);
  links.uses(tree_);
}

}  // namespace KXS
