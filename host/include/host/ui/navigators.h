// Navigators: tree lists in windows of their own beside the graphics window. A library registers
// a navigator by name; when the user opens it, its create callback makes the tree-list
// application, which asks for a window and a tree in it, and fills the tree from the navigator
// bases below.
//
// The module root, the nodes, the rules, the columns, the window and the saved tree states are
// stored objects like the tree and its rows, so an undo takes them back with the model and
// nothing needs refreshing after an undo.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/objects.h"
#include "host/ui/tree_list.h"

// The navigator service

/// Each call registers once more. The user opens a navigator by its identifier when
/// `is_available` allows it, and the host then calls `create`.
void MT_register_navigator(std::string_view identifier, std::string_view icon,
                           std::string_view title, std::function<bool()> is_available,
                           std::function<void()> create);

/// The busy cursor. It goes by itself when the user's action is over.
void MT_set_working_indicator(bool on);

/// Hands the tree's rows, under the title, to the web browser or to the spreadsheet program.
void NAV_output_html(const KXS::TL_tree_list& tree, std::string_view title);
void NAV_output_spreadsheet(const KXS::TL_tree_list& tree, std::string_view title);

/// A copy of the menu whose entries' texts are translated, those of sub-menus too.
TreeMenu NAV_create_translated_menu(const TreeMenu& menu);

namespace KXS {

/// A navigator's window: it shows one tree list of its application at a time, under a title.
/// A window is visible from its making.
class KXTL_tree_list_manager : public om::Object {
 public:
  const TL_tree_list_application* AskApplication() const;

  /// A new tree of this window's application, not yet shown.
  const TL_tree_list& CreateTreeList() const;
  /// Shows the tree in the window.
  void SetTreeList(const TL_tree_list& tree) const;
  /// Deletes the window's tree with its rows.
  void ReleaseTreeList() const;
  /// Deletes the window; its tree must have been released.
  void Close() const;

  void SetTitle(std::string_view title) const;
  bool IsVisible() const;
  void SetVisibility(bool visible) const;
  /// The icon of this name among those that navigators show.
  std::string GetIcon(std::string_view name) const;
};

// The navigator bases: libraries derive their navigators' classes from these.

/// What a family of navigators shares for as long as the host runs: columns, rules, states.
class NAV_module_root : public om::Object {};

/// A column of a navigator, and where it stands in the tree, -1 for nowhere.
class NAV_column : public om::Object {
 public:
  int ask_type() const { return type_; }
  void set_type(int type) const;
  std::string ask_title() const { return title_; }
  void set_title(std::string_view title) const;
  int ask_width() const { return width_; }
  void set_width(int width) const;
  bool ask_sortable() const { return sortable_; }
  void set_sortable(bool sortable) const;
  bool ask_shown() const { return shown_; }
  void set_shown(bool shown) const;
  void set_can_be_first(bool can_be_first) const;
  void set_attribute(bool attribute) const;  // whether it shows an attribute
  bool ask_user_specified() const { return user_specified_; }
  void set_user_specified(bool user_specified) const;
  int ask_tl_column() const { return tl_column_; }
  void set_tl_column(int column) const;

 private:
  int type_ = 0;
  std::string title_;
  int width_ = 0;
  bool sortable_ = true;
  bool shown_ = true;
  bool can_be_first_ = false;
  bool attribute_ = false;
  bool user_specified_ = false;
  int tl_column_ = -1;
};

/// Stores in the column the width that the user gave its place in the tree.
void NAV_record_column_width(const TL_tree_list& tree, const NAV_column& column);

/// A row's node that knows its tree and its row while it is in one.
class NAV_node : public KXTL_node {
 public:
  enum DropAnswer { kDropRefused = 0, kDropAccepted = 8 };

  /// Null while the node is in no tree.
  const TL_tree_list* GetTreeList() const;
  TreeItem GetItem() const { return item_; }
  /// Null at the top level.
  const NAV_node* GetParentNode() const;
  /// The node of the first child; kCreating asks for the children first.
  const NAV_node* GetChildNode(ChildQuery query) const;
  const NAV_node* GetNextNode() const;

  /// Whether the node takes `dragged`, dropped on it.
  virtual DropAnswer kxIsDropValid(const NAV_node& /*dragged*/) const { return kDropRefused; }
  virtual void kxReceiveDrop(const NAV_node& /*dragged*/, const TL_tree_list&,
                             TreeCell /*dragged_cell*/, TreeCell /*target_cell*/) const {}

  // Overrides call these first.
  void OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const override;
  bool IsValidDropSite(const TL_tree_list& tree, TreeCell target,
                       const TL_tree_list_item& dragged) const override;
  void OnDrop(const TL_tree_list& tree, TreeCell dragged, TreeCell target) const override;
  void links(om::Links& links) override { links.uses(tree_list_); }

 protected:
  /// Forgets a tree and row that a copied node would still name.
  void reset_tree_references() const;

 private:
  Tag tree_list_ = kNullTag;
  TreeItem item_ = nullptr;
};

class NAV_rules;

/// A node that shows an object of the model; rules that serve every node of a kind make its
/// children. A saved tree state knows the rows by these objects.
class NAV_shared_node : public NAV_node {
 public:
  virtual Tag AskObject() const { return kNullTag; }
  virtual const NAV_rules* AskRules() const { return nullptr; }
  int AskLocation() const { return location_; }
  void SetLocation(int location) const;

 private:
  int location_ = 0;
};

/// The children of one kind of node.
class NAV_rules : public om::Object {
 public:
  void InitCreate(const NAV_module_root& root) const;

  virtual Tags AskChildEntities(Tag /*object*/, const NAV_shared_node&, int /*location*/) const {
    return {};
  }
  virtual bool HasChildren(Tag /*object*/, const NAV_shared_node&, int /*location*/) const {
    return false;
  }
  virtual void CreateChildNodes(Tag /*object*/, const NAV_shared_node&, TreeItem /*parent*/,
                                const TL_tree_list&, int /*location*/) const {}
  void links(om::Links& links) override { links.uses(module_root_); }

 private:
  Tag module_root_ = kNullTag;
};

}  // namespace KXS

/// A window for the application's trees.
const KXS::KXTL_tree_list_manager& KXTL_create_tree_manager(
    const KXS::TL_tree_list_application& application);

namespace KXS::UITools {

/// Which rows of a tree were expanded and selected, by the objects that their nodes show, so
/// that it comes back on a tree whose nodes have been made anew.
class TreeListState : public om::Object {
 public:
  /// Expands, which makes children, and selects as the library does, telling nobody.
  void ApplyTo(const TL_tree_list& tree) const;
};

struct TreeListStateFactory {
  static const TreeListState& CreateObject(const TL_tree_list& tree);
};

/// A tree's state for each part that it has shown.
class PerPartTreeListState : public om::Object {
 public:
  /// In place of any that the part has.
  void StoreStateForPart(Tag part, const TreeListState& state) const;
  /// Null when the part has none.
  const TreeListState* RetrieveStateForPart(Tag part) const;
  void DeleteStateForPart(Tag part) const;
};

struct PerPartTreeListStateFactory {
  static const PerPartTreeListState& Create();
};

}  // namespace KXS::UITools
