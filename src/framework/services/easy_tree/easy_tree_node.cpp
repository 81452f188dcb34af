// A node of the easy tree list: it turns what the host tells it into the dialog's callbacks.
#include "framework/services/easy_tree/easy_tree_node.h"

#include "host/ui/messages.h"

namespace KXS {

// The new node belongs to no list yet. Its label waits in `name` until OnInsertIntoTree shows it
// in the tree.
const ROUTE_EASYTL_node& ROUTE_EASYTL_nodeFactory::Create(Tag object, std::string_view label,
                                                          int flags) {
  ROUTE_EASYTL_node node;
  node.object = object;
  node.name = label;
  node.flags = flags;
  return om::read<ROUTE_EASYTL_node>(om::create(kNullTag, std::move(node)));
}

const ROUTE_EASYTL_app& ROUTE_EASYTL_node::GetApp(const TL_tree_list& tree) {
  const auto* application = tree.AskApplication();
  return om::read<ROUTE_EASYTL_app>(application ? application->tag() : kNullTag);
}

// The tree hands out its node by the base class; reading by tag gives the stored object as this
// class.
const ROUTE_EASYTL_node& ROUTE_EASYTL_node::Of(const TL_tree_list& tree, TreeItem item) {
  return om::read<ROUTE_EASYTL_node>(tree.AskNode(item).tag());
}

void ROUTE_EASYTL_node::SetLabel(const TL_tree_list& tree, TreeItem item,
                                 std::string_view label) const {
  // The text is kept twice, in the tree's cell and in the node's name, and both are set here so
  // that they agree.
  tree.SetText({item}, label);
  om::edit<ROUTE_EASYTL_node>(tag())->name = label;
}

void ROUTE_EASYTL_node::OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const {
  // The list's tag is kept because GetStateIconName is given no tree through which to find it.
  om::edit<ROUTE_EASYTL_node>(tag())->app = GetApp(tree).tag();
  SetLabel(tree, item, name);
}

void ROUTE_EASYTL_node::OnRemoveFromTree(const TL_tree_list& tree, TreeItem) const {
  // The list must drop its entry before the node is destroyed, as it reads the node's key and
  // compares its address.
  GetApp(tree).on_node_deleted(*this);
  om::destroy(tag());
}

// All node events reach the dialog through here. The callback table exists for every list made by
// the factory, but a dialog may leave node_event unset.
void ROUTE_EASYTL_node::report(const TL_tree_list& tree, NodeEvent event) const {
  const ROUTE_EASYTL_app& list = GetApp(tree);
  const ROUTE_EASYTL_cb_data_s& data = list.AskCallbackData();
  if (data.fns->node_event) data.fns->node_event(list, object, event, data.user_data);
}

void ROUTE_EASYTL_node::OnStateChange(const TL_tree_list& tree, TreeItem item,
                                      unsigned state) const {
  // `state` is the one before the change, so an unchecked box becomes checked. Both tests look at
  // this argument and not at the new image, so the second does not turn back what the first did.
  if (state == kUnchecked) tree.SetStateImage(item, kChecked);
  if (state == kChecked) tree.SetStateImage(item, kUnchecked);
  report(tree, state == kUnchecked ? NodeEvent::kChecked : NodeEvent::kUnchecked);
}

void ROUTE_EASYTL_node::OnSelected(const TL_tree_list& tree, TreeCell, bool selected) const {
  report(tree, selected ? NodeEvent::kSelected : NodeEvent::kDeselected);
}

void ROUTE_EASYTL_node::OnPreSelected(const TL_tree_list& tree, TreeCell, bool entered) const {
  report(tree, entered ? NodeEvent::kHoverEntered : NodeEvent::kHoverLeft);
}

void ROUTE_EASYTL_node::OnDefaultAction(const TL_tree_list& tree, TreeCell) const {
  report(tree, NodeEvent::kDefaultAction);
}

std::string ROUTE_EASYTL_node::GetIcon(const TL_tree_list& tree, std::string_view icon) const {
  const void* dialog = GetApp(tree).AskCallbackData().client_data;
  // A list created without a dialog has nowhere to look for icons and gives an empty name.
  return dialog ? MT_ask_tree_icon(dialog, icon) : std::string{};
}

std::string ROUTE_EASYTL_node::GetStateIconName(unsigned state) const {
  // The list counts these states from 0, hence the subtraction. A state without a name of its own
  // falls back to the host's icon.
  std::string icon = om::read<ROUTE_EASYTL_app>(app).ask_checkmark_icon(state - 1);
  return icon.empty() ? KXTL_node::GetStateIconName(state) : icon;
}

TreeMenu ROUTE_EASYTL_node::GetContextMenu(const TL_tree_list& tree, TreeCell cell) const {
  // Selecting reports to the dialog, whose handler may remove this very node; it is therefore
  // tested for being alive before anything is written to it.
  GetApp(tree).select_item(cell.item, true);
  if (!om::is_alive(tag())) return {};
  // OnMenuCommand is told the item but not the column, so the column is kept for it here.
  om::edit<ROUTE_EASYTL_node>(tag())->m_lastCellIndexForMenu = cell.column;
  return GetApp(tree).GetItemMenu(*this, cell.column);
}

void ROUTE_EASYTL_node::OnMenuCommand(const TL_tree_list& tree, TreeItem, int command,
                                      void* data) const {
  GetApp(tree).OnItemMenuCommand(command, *this, m_lastCellIndexForMenu, data);
}

bool ROUTE_EASYTL_node::OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const {
  const ROUTE_EASYTL_app& list = GetApp(tree);
  const ROUTE_EASYTL_cb_data_s& data = list.AskCallbackData();
  const ROUTE_EASYTL_fns_s& fns = *data.fns;
  // Without can_edit every cell may be edited, but without end_edit none may, since nothing would
  // take the new text. The status line is set only once the edit is sure to begin.
  if (fns.can_edit && !fns.can_edit(list, object, cell.column, data.user_data)) return false;
  if (!fns.end_edit) return false;
  mtStatusArea(fns.edit_status);
  return true;
}

LabelEditResult ROUTE_EASYTL_node::OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                                  std::string_view text) const {
  // Empty text is refused before the dialog is asked, unless the node was created with
  // kAcceptEmptyText. Other text is accepted only if end_edit is set and returns true.
  if (text.empty() && !(flags & kAcceptEmptyText)) return LabelEditResult::kRefused;
  const ROUTE_EASYTL_app& list = GetApp(tree);
  const ROUTE_EASYTL_cb_data_s& data = list.AskCallbackData();
  const auto& end_edit = data.fns->end_edit;
  return end_edit && end_edit(list, object, cell.column, text, data.user_data)
             ? LabelEditResult::kAccepted
             : LabelEditResult::kRefused;
}

}  // namespace KXS
