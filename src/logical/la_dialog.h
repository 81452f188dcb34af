// The Logical Association dialog: a tree of the work part's logical associations, whose gestures
// are the events of its state machine and whose actions edit the associations.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/services/easy_tree/easy_tree_list.h"
#include "host/system/guard.h"
#include "host/ui/dialog.h"
#include "host/ui/selection.h"
#include "host/undo/undo.h"
#include "logical/la_state_machine.h"
#include "logical/ordered_tags.h"

enum class LaNodeKind {
  kAssociation = 0,
  kControlHeading = 1,
  kControl = 2,
  kTargetHeading = 3,
  kTarget = 4,
};

enum class LaCheck { kUnchecked = 1, kChecked = 2 };

struct LaNode {
  int id = 0;
  int parent = 0;  // 0 for a top node
  LaNodeKind kind = LaNodeKind::kAssociation;
  Tag object = kNullTag;   // the association, its condition or a target; none for a heading
  Tag control = kNullTag;  // of a control node: what its condition names
  bool expanded = true;
  bool selected = false;
  LaCheck check = LaCheck::kUnchecked;
};

// The dialog's record: what the machine and the actions share.
struct UI_ROUTE_la_dialog_s {
  LaState state = LAS_INITIAL;
  LaAction action = LAA_ANOMALOUS;

  OrderedTags chosen;    // the ids of the chosen nodes, as tags, in the order of choosing
  int current_node = 0;  // the node last acted on
  Tag pending_control = kNullTag;
  OrderedTags pending_targets;
  bool all_stocks = false;
  TagSet controls;     // of every association: what the graphics window may pick
  TagSet all_targets;  // the same for the targets

  MarkId dialog_mark = kNoMark;
  MarkId last_mark = kNoMark;
};

class LogicalAssociationDialog {
 public:
  LogicalAssociationDialog();
  LogicalAssociationDialog(const LogicalAssociationDialog&) = delete;
  void run();

 private:
  void show();
  // The machine
  void raise(LaEvent event);
  void la_control();
  void carry_out(LaAction action);
  void reset();
  void raise_result(Response response);

  // Actions of the machine
  void start_new();
  void choose_targets_of_new();
  void forget_new(bool with_targets);
  void choose_control_again();
  void select_control();
  void create();
  void edit_targets();
  void apply_targets();
  void keep_edited_targets();
  void remove_targets();
  void add_all_existing_stock();
  void always_include_all_stock();
  void remove_all_stock();
  void perform_chosen();
  void delete_associations();
  void reverse_condition();
  void change_control();
  void close();

  // The model
  Tag association_of_current() const;
  void UI_ROUTE_la_set_undo_mark(const std::string& text);
  void perform_unless_disabled(Tag association) const;
  void set_all_stocks_heading(Tag association, bool included);
  void drop_action(Tag action);
  void log_to_delete(Tag action);
  void add_all_stocks_action(Tag association);
  void restore_target(Tag association, Tag target);
  void set_activity(int node, bool active);

  // The tree
  void build_tree();
  void add_association_nodes(Tag association);
  int add_node(int parent, LaNodeKind kind, Tag object, const std::vector<std::string>& texts,
               LaCheck check = LaCheck::kUnchecked);
  void add_or_update_target_node(Tag association, Tag target);
  // Without `then_reset` the caller resets the machine once it has removed them all.
  void remove_node(int id, bool then_reset = true);
  void drop_node_records(int id);
  void forget_nodes();
  LaNode* node(int id);
  int node_of(Tag object, LaNodeKind kind) const;
  int association_node_of(int id) const;
  int child_of_kind(int parent, LaNodeKind kind) const;
  Tag entity_of(const LaNode& node) const;
  std::vector<int> chosen_nodes(LaNodeKind kind) const;
  void set_node_text(int id, int column, const std::string& text);
  std::string display_name(Tag entity) const;
  static std::string icon_of(Tag object);
  static bool has_associations();

  // Choosing
  void choose(int id, bool chosen);
  void clear_chosen();
  void on_node_event(int id, NodeEvent event);
  void on_graphics_selection(const SelectionEvent& event);
  bool accepts(SelectionCandidate& candidate) const;
  void highlight_entity(Tag entity, bool on) const;

  // Menus and editing
  TreeMenu node_menu(int id);
  void node_command(int command);
  TreeMenu background_menu();
  void background_command(int command);
  bool can_edit(int id) const;
  bool rename(std::string_view text);

  // Undo while the dialog is open, and the end
  ErrorCode before_undo(MarkId mark);
  void after_undo();
  void clean_up();

  UI_ROUTE_la_dialog_s record_;
  std::unordered_map<int, LaNode> nodes_;
  std::unordered_map<int, OrderedTags> children_;  // node ids as tags, in their order
  std::unordered_map<Tag, std::vector<int>> nodes_of_object_;
  std::unordered_map<Tag, std::vector<int>> control_nodes_of_entity_;
  int node_counter_ = 0;

  Tag tree_control_ = kNullTag;
  const EasyTree* list_ = nullptr;
  std::optional<Registration> before_undo_;
  GraphicsSelection selection_;
  Dialog dialog_;
};
