// The classes behind the easy tree list (lumvar/easy_tree_list.h), which the library's own dialogs
// use directly. They are stored objects: an undo takes them back together with their rows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/system/tag_table.h"
#include "lumvar/easy_tree_list.h"

struct ROUTE_EASYTL_cb_data_s {
  std::shared_ptr<const ROUTE_EASYTL_fns_s> fns;
  int added_columns = 0;  // after the first
  const void* client_data = nullptr;
  void* user_data = nullptr;
};

// A node with all that it starts with.
struct EasyTreeRow {
  Tag key = kNullTag;
  Tag parent = kNullTag;
  std::vector<std::string> texts;  // by column
  unsigned check_state = kNoCheckBox;
  bool expanded = false;
  bool selected = false;
  int flags = 0;  // a sum of NodeFlag
};

namespace KXS {

class ROUTE_EASYTL_node;

// Operations on a key that has no node do nothing. Of several nodes with one key, the first is the
// one that the key reaches.
class ROUTE_EASYTL_app : public om::Stored<ROUTE_EASYTL_app, KXTL_tree_list_application> {
 public:
  void add_column(std::string_view title, int width) const;
  void set_column_width(int column, int width) const;
  int get_column_width(int column) const;
  int AskInitialColumnWidth(int column) const;
  void set_column_data(int column, const TL_column_data_t& data) const;
  void sort_by_column(int column) const;

  // A parent without a node means the top level.
  void add_node(Tag parent, Tag object, std::string_view label, int flags = 0) const;
  void add_row(const EasyTreeRow& row) const;
  void remove_node(Tag object) const;
  void clear() const;
  TreeItem NodeOfObject(Tag object) const;
  bool IsNodeInTree(Tag object) const { return NodeOfObject(object) != nullptr; }

  void set_node_column(Tag object, int column, std::string_view text) const;
  void set_node_text(Tag object, std::span<const std::string> texts) const;
  std::vector<std::string> get_node_text(Tag object) const;
  void do_edit_in_place(Tag object, int column) const;

  // State kFirstStateIcon + i shows the icon `names[i]`.
  void set_checkmark_icons(const std::vector<std::string>& names) const;
  std::string ask_checkmark_icon(unsigned state) const;
  void set_node_checked(Tag object, unsigned state) const;
  unsigned get_node_checked(Tag object) const;
  void set_node_icon(Tag object, std::string_view icon) const;

  void set_node_expanded(Tag object, bool expanded) const;
  bool ask_node_expanded(Tag object) const;
  void ensure_node_is_visible(Tag object, int column = 0) const;

  void set_node_selected(Tag object, bool selected) const;
  // Both report each change to the dialog.
  void select_item(TreeItem item, bool selected) const;
  void deselect_all() const;
  bool ask_node_selected(Tag object) const;
  Tags ask_selected_objects() const;

  const TL_tree_list& AskTree() const { return om::read<TL_tree_list>(tree); }
  const ROUTE_EASYTL_cb_data_s& AskCallbackData() const { return callback_data; }
  const ROUTE_EASYTL_fns_s* ask_fns_ptr() const { return callback_data.fns.get(); }

  // For the nodes.
  TreeMenu GetItemMenu(const ROUTE_EASYTL_node& node, int column) const;
  void OnItemMenuCommand(int command, const ROUTE_EASYTL_node& node, int column, void* data) const;
  void on_node_deleted(const ROUTE_EASYTL_node& node) const;

  // For the host.
  std::string ShortName() const override { return name; }
  std::string LongName() const override { return name; }
  std::string Identifier() const override { return "ROUTE_EASYTL"; }
  bool OnNotify(TreeNotification notification) const override;
  TreeMenu GetContextMenu(const TL_tree_list&) const override;
  void OnMenuCommand(const TL_tree_list&, int command) const override;
  void links(om::Links& links) override { links.needs(tree); }

 private:
  friend struct ROUTE_EASYTL_appFactory;
  static constexpr std::size_t kMostCheckmarkIcons = 16;
  // The row of each object, by the object's tag, in flat tables, so that a tree of many
  // thousands of rows makes, and frees, no allocation for each.
  class ItemTable {
   public:
    TreeItem find(Tag object) const;
    // The null item takes the object's entry away.
    void set(Tag object, TreeItem item);

   private:
    host::TagTable places_;  // in items_
    std::vector<TreeItem> items_;
    std::vector<std::uint32_t> free_;  // places in items_ that no object has
  };

  void InitCreate() const;
  void map_object(Tag object, TreeItem item) const;

  Tag tree = kNullTag;
  std::string name;
  bool use_as_listbox = false;  // no node may have a parent
  ROUTE_EASYTL_cb_data_s callback_data;
  std::vector<int> column_widths;
  std::array<std::string, kMostCheckmarkIcons> checkmark_icons;
  // Shared with the before-images, so that these stay small; it logs its own changes.
  std::shared_ptr<ItemTable> item_table = std::make_shared<ItemTable>();
};

struct ROUTE_EASYTL_appFactory {
  static const ROUTE_EASYTL_app& Create(const void* client_data, const TL_tree_list& tree,
                                        std::string_view name, bool use_as_listbox,
                                        ROUTE_EASYTL_fns_s callbacks, void* user_data);
};

}  // namespace KXS

using EasyTree = KXS::ROUTE_EASYTL_app;

// Creates the easy tree list on a tree control of `dialog`. `name` titles its first column.
inline const EasyTree& create_easy_tree(const void* dialog, const KXS::TL_tree_list& tree,
                                        std::string_view name, ROUTE_EASYTL_fns_s callbacks,
                                        void* user_data = nullptr) {
  return KXS::ROUTE_EASYTL_appFactory::Create(dialog, tree, name, false, std::move(callbacks),
                                              user_data);
}
