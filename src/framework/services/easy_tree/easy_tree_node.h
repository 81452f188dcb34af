// A node of the easy tree list: it turns what the host tells it into the dialog's callbacks.
#pragma once

#include "framework/services/easy_tree/easy_tree_list.h"

namespace KXS {

// Stands for one row of the tree. The tree calls the overridden hooks and passes itself and the
// row or cell with each call, so the node keeps no handle to either. Its own state is a name, the
// tag of the app, the dialog's key and some flags, all private and open to the factory as a
// friend.
class ROUTE_EASYTL_node : public om::Stored<ROUTE_EASYTL_node, KXTL_node> {
 public:
  Tag GetObjectTag() const { return object; }
  void SetLabel(const TL_tree_list& tree, TreeItem item, std::string_view label) const;
  static const ROUTE_EASYTL_app& GetApp(const TL_tree_list& tree);
  static const ROUTE_EASYTL_node& Of(const TL_tree_list& tree, TreeItem item);

  void OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnStateChange(const TL_tree_list& tree, TreeItem item, unsigned state) const override;
  void OnSelected(const TL_tree_list& tree, TreeCell cell, bool selected) const override;
  void OnPreSelected(const TL_tree_list& tree, TreeCell cell, bool entered) const override;
  void OnDefaultAction(const TL_tree_list& tree, TreeCell cell) const override;
  std::string GetIcon(const TL_tree_list& tree, std::string_view icon) const override;
  std::string GetStateIconName(unsigned state) const override;
  TreeMenu GetContextMenu(const TL_tree_list& tree, TreeCell cell) const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  // Only app is declared as a link. object is left out because it is a key of the dialog's
  // choosing and may not name a real object.
  void links(om::Links& links) override { links.needs(app); }

 private:
  friend struct ROUTE_EASYTL_nodeFactory;

  void report(const TL_tree_list& tree, NodeEvent event) const;

  std::string name;
  Tag app = kNullTag;     // set on insertion
  Tag object = kNullTag;  // the dialog's key, which need not be the tag of anything
  int flags = 0;
  int m_lastCellIndexForMenu = -1;
};

struct ROUTE_EASYTL_nodeFactory {
  // Takes no app, since that is set on insertion. The node comes back const, which still allows
  // SetLabel.
  static const ROUTE_EASYTL_node& Create(Tag object, std::string_view label, int flags);
};

}  // namespace KXS
