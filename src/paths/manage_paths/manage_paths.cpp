// Manage Associative Paths: the tree of the work part's offset paths, each under the path that it
// was made from, with their data in the listing window, and the breaking of those ties.
#include "paths/manage_paths/manage_paths.h"

#include <algorithm>
#include <list>
#include <unordered_map>

#include "framework/services/easy_tree/easy_tree_list.h"
#include "framework/services/highlighting.h"
#include "framework/services/host_errors.h"
#include "framework/services/undo_marks.h"
#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/geometry/update.h"
#include "host/journal/offset_paths.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/paths.h"
#include "host/routing/segments.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection.h"
#include "host/ui/tree_list.h"
#include "paths/manage_paths/path_information.h"

namespace {

constexpr const char* kTitle = "Manage Associative Paths";
constexpr int kTopLevel = 0;

enum class Action { kInformation = 1, kRemoveFromParent, kRemoveChildren };

bool is_associative(Tag path) {
  return ES_ROUTE_ask_path_is_master(path) || ES_ROUTE_ask_path_is_slave(path);
}

bool exists(Tag path) { return RM_ask_alive_state(path) && !UPDATE_is_logged_for_delete(path); }

Tags associative_paths_of_work_part() {
  Tags paths;
  for (const Tag path : RM_cycle_entities_by_type(CONTEXT_ask_work_part(), EntityType::kPath)) {
    if (RM_ask_entity_subtype(path) == kOffsetPathSubtype && is_associative(path)) {
      paths.push_back(path);
    }
  }
  return paths;
}

// Node ids in the order of their arrival; each change costs the same however many there are.
class OrderedIds {
 public:
  OrderedIds() = default;
  // Moving keeps the places valid; a copy would point into the original.
  OrderedIds(OrderedIds&&) noexcept = default;
  OrderedIds& operator=(OrderedIds&&) noexcept = default;

  void add(int id) {
    if (!places_.contains(id)) places_.emplace(id, order_.insert(order_.end(), id));
  }
  void remove(int id) {
    const auto found = places_.find(id);
    if (found == places_.end()) return;
    order_.erase(found->second);
    places_.erase(found);
  }
  void clear() {
    order_.clear();
    places_.clear();
  }
  bool empty() const { return order_.empty(); }
  std::vector<int> ids() const { return {order_.begin(), order_.end()}; }

 private:
  std::list<int> order_;
  std::unordered_map<int, std::list<int>::iterator> places_;
};

struct PathNode {
  int id = 0;
  int parent = kTopLevel;
  Tag path = kNullTag;
  std::string label;
  bool hidden = true;
  bool expanded = false;
  bool selected = false;
  int check_state = 0;  // the user cannot change it
  OrderedIds children;  // shown under it, in the order of the model
};

class ManagePathsDialog {
  enum Item { kTree, kSeparator, kInformation, kRemoveFromParent, kRemoveChildren };

 public:
  ManagePathsDialog() {
    using enum EntityType;
    SEL_enable_rm_types(selection_.mask, {kLine, kArc, kSpline, kSegment});
  }

  // A foreign error leaves it as a host error, once the dialog has cleaned up after itself.
  Response run() {
    return with_host_errors([this] { return show(); });
  }

 private:
  Response show() {
    const HelpContext help{"route_manage_associative_path"};
    const Registration undo_callbacks =
        UNDO_KX_register_misc_cb({.before = [this](MarkId mark) { return before_undo(mark); },
                                  .after = [this](MarkId) { after_undo(); }});
    first_mark_ = set_visible_undo_mark(kTitle);
    second_mark_ = set_visible_undo_mark(kTitle);
    const UndoButtonScope undo{UndoButton::kUnlocked};
    const ScopeExit clean_up{[this] {
      unhighlight_selected();
      forget_nodes();
    }};
    const Response response = mtDialogExtended(dialog_);
    const MarkId closing = UNDO_KX_ask_latest_mark() == second_mark_ ? first_mark_ : second_mark_;
    journaled<VQOpen::Session>().DeleteUndoMarksUpToMark(closing);
    DSS_refresh_display();
    return response;
  }

  // Building

  void build_tree() {
    const KXS::TL_tree_list& control = MT_recreate_tree_control(tree_control_);
    list_ = &create_easy_tree(
        &dialog_, control, nat110("Routing Object"),
        {.item_menu = [this](const EasyTree&, Tag key, void*) { return menu_of(key); },
         .item_command = [this](const EasyTree&, int command, Tag, void*,
                                void*) { act(Action{command}); },
         .node_event = [this](const EasyTree&, Tag key, NodeEvent event,
                              void*) { on_node_event(key, event); },
         .options = {.mask = TreeListOptions::kAll, .multiple_selection = true},
         .initial_column_width = 200});
    forget_nodes();
    const Tags paths = associative_paths_of_work_part();
    nodes_.reserve(paths.size());
    for (const Tag path : paths) {
      const int id = static_cast<int>(nodes_.size()) + 1;
      nodes_.push_back({.id = id, .path = path});
      node_of_path_.emplace(path, id);
    }
    for (PathNode& node : nodes_) {
      if (ES_ROUTE_ask_path_is_master(node.path) && !ES_ROUTE_ask_path_is_slave(node.path)) {
        node.hidden = false;
        show_children_of(node.id);
      }
    }
    label_nodes();
    for (const PathNode& node : nodes_) {
      if (!node.hidden && node.parent == kTopLevel) add_with_subtree(node.id);
    }
    update_buttons();
  }

  PathNode& node(int id) { return nodes_.at(id - 1); }

  void forget_nodes() {
    selected_.clear();
    with_parent_ = with_children_ = 0;
    nodes_.clear();
    node_of_path_.clear();
  }

  int node_of(Tag path) const {
    const auto found = node_of_path_.find(path);
    return found == node_of_path_.end() ? 0 : found->second;
  }

  void show_children_of(int id) {
    for (const Tag child_path : ES_ROUTE_ask_master_slave_paths(node(id).path)) {
      const int child = node_of(child_path);
      if (!child) continue;
      node(child).parent = id;
      node(child).hidden = false;
      node(id).children.add(child);
      node(id).expanded = true;
      show_children_of(child);
    }
  }

  // Takes the node from under its parent, and out of the tree.
  void unlink(int id) {
    PathNode& unlinked = node(id);
    if (unlinked.parent != kTopLevel) {
      PathNode& parent = node(unlinked.parent);
      if (parent.selected) count_selected(parent, -1);
      parent.children.remove(id);
      if (parent.selected) count_selected(parent, 1);
      if (unlinked.selected) count_selected(unlinked, -1);
      unlinked.parent = kTopLevel;
      if (unlinked.selected) count_selected(unlinked, 1);
    }
    list_->remove_node(static_cast<Tag>(id));
  }

  // Roots are Path 1, Path 2 …; children take their parent's label and their place, and a node
  // with children ends in .0.
  void label_nodes() {
    int root = 0;
    for (PathNode& shown : nodes_) {
      if (shown.hidden || shown.parent != kTopLevel) continue;
      shown.label = formatted(nat110("Path %d"), ++root);
      label_children_of(shown.id);
    }
  }

  void label_children_of(int id) {
    const std::vector<int> children = node(id).children.ids();
    for (std::size_t i = 0; i < children.size(); ++i) {
      node(children[i]).label = formatted("%s%s.%d", node(id).label, "", i + 1);
      label_children_of(children[i]);
    }
    if (!children.empty()) node(id).label = formatted("%s.0", node(id).label);
  }

  void add_with_subtree(int id) {
    const PathNode& shown = node(id);
    list_->add_row({.key = static_cast<Tag>(id),
                    .parent = static_cast<Tag>(shown.parent),
                    .texts = {shown.label},
                    .check_state = static_cast<unsigned>(shown.check_state),
                    .expanded = shown.expanded,
                    .selected = shown.selected});
    for (const int child : shown.children.ids()) add_with_subtree(child);
  }

  // Selection

  void select(int id, bool selected) {
    PathNode& chosen = node(id);
    if (chosen.selected == selected) return;
    count_selected(chosen, selected ? 1 : -1);
    chosen.selected = selected;
    if (selected) {
      selected_.add(id);
    } else {
      selected_.remove(id);
    }
    highlight_path(chosen.path, selected ? Highlight::kOn : Highlight::kOff);
  }

  // The buttons depend on how many selected nodes have a parent, and how many have children.
  void count_selected(const PathNode& changed, int step) {
    if (changed.parent != kTopLevel) with_parent_ += step;
    if (!changed.children.empty()) with_children_ += step;
  }

  // Deselects them all, in the tree too.
  void clear_selection() {
    for (const int id : selected_.ids()) {
      if (!node(id).hidden) list_->set_node_selected(static_cast<Tag>(id), false);
      select(id, false);
    }
  }

  static void highlight_path(Tag path, Highlight on) {
    UI_ROUTE_highlight_objects(ES_ROUTE_ask_path_segments(path), on,
                               HighlightMapping::kIntoWorkOccurrence);
  }

  void unhighlight_selected() {
    for (const int id : selected_.ids()) highlight_path(node(id).path, Highlight::kOff);
  }

  void on_node_event(Tag key, NodeEvent event) {
    const int id = static_cast<int>(key);
    switch (event) {
      case NodeEvent::kSelected:
        select(id, true);
        break;
      case NodeEvent::kDeselected:
        select(id, false);
        break;
      case NodeEvent::kDefaultAction:
        node(id).expanded = !node(id).expanded;
        list_->set_node_expanded(key, node(id).expanded);
        break;
      case NodeEvent::kChecked:
      case NodeEvent::kUnchecked:
        list_->set_node_checked(key, static_cast<unsigned>(node(id).check_state));
        break;
      default:
        break;
    }
    update_buttons();
  }

  // The node whose menu is opened becomes the only one selected, unless it is selected already.
  TreeMenu menu_of(Tag key) {
    const int id = static_cast<int>(key);
    if (!node(id).selected) {
      clear_selection();
      list_->set_node_selected(key, true);
      select(id, true);
      DSS_refresh_display();
    }
    const Sensitivity can = sensitivity();
    TreeMenu menu;
    const auto offer = [&menu](bool offered, Action action, const char* text) {
      if (offered) menu.push_back({.command = static_cast<int>(action), .text = nat110(text)});
    };
    offer(can.information, Action::kInformation, "Information");
    offer(can.remove_from_parent, Action::kRemoveFromParent, "Remove from Parent");
    offer(can.remove_children, Action::kRemoveChildren, "Remove Immediate Children");
    return menu;
  }

  struct Sensitivity {
    bool information = false;
    bool remove_from_parent = false;
    bool remove_children = false;
  };

  Sensitivity sensitivity() const {
    return {!selected_.empty(), with_parent_ > 0, with_children_ > 0};
  }

  void update_buttons() {
    const Sensitivity can = sensitivity();
    mtChangeItemSensitivity(dialog_, kInformation, can.information);
    mtChangeItemSensitivity(dialog_, kRemoveFromParent, can.remove_from_parent);
    mtChangeItemSensitivity(dialog_, kRemoveChildren, can.remove_children);
  }

  bool accepts(const SelectionCandidate& candidate) const {
    if (!KXS::Routing::IsSegment(candidate.object)) return false;
    const Tags paths = ES_ROUTE_ask_segment_paths(candidate.object);
    return std::ranges::any_of(paths, is_associative);
  }

  void on_graphics_selection(const SelectionEvent& event) {
    for (const auto& [objects, selected] :
         {std::pair{event.selected, true}, std::pair{event.deselected, false}}) {
      for (const Tag segment : objects) {
        for (const Tag path : ES_ROUTE_ask_segment_paths(segment)) {
          const int id = node_of(path);
          if (!id || node(id).hidden) continue;
          list_->set_node_selected(static_cast<Tag>(id), selected);
          select(id, selected);
        }
      }
    }
    update_buttons();
  }

  // Actions

  void act(Action action) {
    switch (action) {
      case Action::kInformation:
        return show_information();
      case Action::kRemoveFromParent:
        return remove_from_parent();
      case Action::kRemoveChildren:
        return remove_children();
    }
  }

  void show_information() {
    DSS_refresh_display();
    Tags paths;
    for (const int id : selected_.ids()) paths.push_back(node(id).path);
    list_path_information(paths);
  }

  int count_shown() const {
    return static_cast<int>(std::ranges::count(nodes_, false, &PathNode::hidden));
  }

  MarkId set_step_mark() {
    const MarkId mark = set_visible_undo_mark(kTitle);
    UNDO_KX_set_mark_importance(mark);
    return mark;
  }

  // Makes the node a root with its subtree, or hides it when its path is gone.
  void detach(int id) {
    unlink(id);
    if (exists(node(id).path)) return add_with_subtree(id);
    highlight_path(node(id).path, Highlight::kOff);
    node(id).hidden = true;
  }

  void hide(int id) {
    highlight_path(node(id).path, Highlight::kOff);
    unlink(id);
    node(id).hidden = true;
  }

  void finish_step(MarkId mark, int shown_before) {
    journaled<VQOpen::Update>().DoUpdate(mark);
    mtStatusArea(
        formatted(nat110("%d path objects have been deleted"), shown_before - count_shown()));
  }

  void remove_from_parent() {
    const int shown_before = count_shown();
    const MarkId mark = set_step_mark();
    const auto offset_path = journaled<VQOpen::Routing::OffsetPath>();
    bool changed = false;
    for (const int id : selected_.ids()) {
      if (exists(node(id).path)) changed |= offset_path.RemoveFromParent(node(id).path);
    }
    if (!changed) return;

    // The walk may drop nodes from the selection, so it goes over a copy.
    bool lost_any = false;
    for (const int id : selected_.ids()) {
      if (node(id).hidden) continue;
      const int parent = node(id).parent;
      if (parent != kTopLevel && !exists(node(parent).path)) hide(parent);
      detach(id);
      lost_any |= node(id).hidden;
    }
    if (lost_any) clear_selection();
    finish_step(mark, shown_before);
    update_buttons();
  }

  void remove_children() {
    const int shown_before = count_shown();
    const MarkId mark = set_step_mark();
    const auto offset_path = journaled<VQOpen::Routing::OffsetPath>();
    bool changed = false;
    for (const int id : selected_.ids()) {
      const Tag path = node(id).path;
      if (exists(path) && ES_ROUTE_ask_path_is_master(path)) {
        changed |= offset_path.RemoveImmediateChildren(path);
      }
    }
    if (!changed) return;

    bool removed_any = false;
    for (const int id : selected_.ids()) {
      if (node(id).hidden) continue;
      for (const int child : node(id).children.ids()) {
        highlight_path(node(child).path, Highlight::kOff);
        detach(child);
        removed_any |= node(child).hidden;
      }
      node(id).expanded = false;
      if (!exists(node(id).path)) {
        hide(id);
        removed_any = true;
      }
    }
    finish_step(mark, shown_before);
    if (removed_any) clear_selection();
    update_buttons();
  }

  // Undo while the dialog is open

  ErrorCode before_undo(MarkId mark) {
    if (mark == second_mark_) return ErrorCode::kUndoVetoed;
    unhighlight_selected();
    list_ = nullptr;
    forget_nodes();
    return ErrorCode::kOk;
  }

  void after_undo() {
    if (!shown_) return;
    MT_delete_tree_control(tree_control_);
    build_tree();
  }

  std::vector<PathNode> nodes_;
  std::unordered_map<Tag, int> node_of_path_;
  OrderedIds selected_;    // in the order of selection
  int with_parent_ = 0;    // selected nodes that have a parent
  int with_children_ = 0;  // and that have children
  Tag tree_control_ = kNullTag;
  const EasyTree* list_ = nullptr;
  MarkId first_mark_ = kNoMark;
  MarkId second_mark_ = kNoMark;
  bool shown_ = false;
  GraphicsSelection selection_{
      .gestures = Gestures::kSelectMany | Gestures::kSelectAll,
      .filter = [this](SelectionCandidate& candidate) { return accepts(candidate); },
      .callback = [this](const SelectionEvent& event) { on_graphics_selection(event); }};
  Dialog dialog_{
      .title = kTitle,
      .cue = "Select a path to identify constituent segments",
      .items =
          {
              item::tree(tree_control_),
              item::separator(),
              item::button("Information", [this] { act(Action::kInformation); }).insensitive(),
              item::button("Remove from Parent", [this] { act(Action::kRemoveFromParent); })
                  .insensitive(),
              item::button("Remove Immediate Children", [this] { act(Action::kRemoveChildren); })
                  .insensitive(),
              item::selection(selection_),
          },
      .navigation = {.apply = NavState::kInsensitive},
      .on_start =
          [this] {
            shown_ = true;
            build_tree();
          },
      .on_end =
          [this] {
            shown_ = false;
            list_ = nullptr;
            MT_delete_tree_control(tree_control_);
          },
  };
};

}  // namespace

void route_manage_associative_path() {
  if (associative_paths_of_work_part().empty()) {
    mtInformationDialog(kTitle,
                        {"There are no associative paths to manage in the work part.",
                         "Associative paths with assembly constraints cannot be edited by Manage "
                         "Associative Paths."});
    return;
  }
  ManagePathsDialog{}.run();
}
