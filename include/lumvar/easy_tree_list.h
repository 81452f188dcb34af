// The easy tree list: a dialog adds rows by a key of its own choosing, usually an object's tag, and
// hears of the user's actions through one table of callbacks.
//
// The dialog creates the list once its tree control exists, adds the further columns, and then the
// nodes, parents first. The list goes with the tree control; the dialog never deletes it.
// Each function answers 0, or 1 when it refuses an argument. A key without a node does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/ui/tree_list.h"
#include "lumvar/export.h"

namespace KXS {
class ROUTE_EASYTL_app;
}

enum class NodeEvent {
  kSelected = 0,
  kDeselected = 1,
  kHoverEntered = 2,
  kHoverLeft = 3,
  kDefaultAction = 4,
  kChecked = 5,
  kUnchecked = 6,  // also a click on a state image that is no check box
};

enum NodeFlag {
  kSelectNode = 1,
  kInsertSorted = 4,
  kAcceptEmptyText = 8,
};

// Any callback may be left out. Each is handed the list, and the user data given at its creation.
struct ROUTE_EASYTL_fns_s {
  using App = KXS::ROUTE_EASYTL_app;

  // For a click outside the rows. Without the command there is no menu.
  std::function<TreeMenu(const App&, void* user_data)> background_menu;
  std::function<void(const App&, int command, void* user_data)> background_command;

  // The cell's menu is asked for when the item has none. Both commands hear of either menu.
  std::function<TreeMenu(const App&, Tag key, void* user_data)> item_menu;
  std::function<TreeMenu(const App&, Tag key, int column, void* user_data)> cell_menu;
  std::function<void(const App&, int command, Tag key, void* menu_data, void* user_data)>
      item_command;
  std::function<void(const App&, int command, Tag key, int column, void* menu_data,
                     void* user_data)>
      cell_command;

  std::function<void(const App&, Tag key, NodeEvent, void* user_data)> node_event;
  TreeListOptions options;

  std::function<bool(const App&, Tag key, int column, void* user_data)> can_edit;
  // True accepts the text. Without it no cell can be edited.
  std::function<bool(const App&, Tag key, int column, std::string_view text, void* user_data)>
      end_edit;
  std::string edit_status;  // shown in the status line when editing starts

  int initial_column_width = 0;
};

using EasyTreeHandle = const KXS::ROUTE_EASYTL_app*;

// `client_data` is the dialog, through which icons are found. The table is copied, and may be null.
LUMVAR_API int UI_ROUTE_init_easytl(const void* client_data, const KXS::TL_tree_list* tree,
                                    const char* name, const ROUTE_EASYTL_fns_s* callbacks,
                                    void* user_data, EasyTreeHandle* app);
LUMVAR_API int UI_ROUTE_get_app_from_tree_easytl(const KXS::TL_tree_list* tree,
                                                 EasyTreeHandle* app);
LUMVAR_API int UI_ROUTE_get_tag_from_item_easytl(const KXS::TL_tree_list* tree, TreeItem item,
                                                 Tag* object);

LUMVAR_API int UI_ROUTE_add_column_to_easytl(EasyTreeHandle app, const char* title, int width);
LUMVAR_API int UI_ROUTE_set_column_width(EasyTreeHandle app, int column, int width);
LUMVAR_API int UI_ROUTE_set_column_data_easytl(const KXS::TL_tree_list* tree, int column,
                                               const TL_column_data_t* data);

// `texts` has one for each column, or fewer; a null one is empty. `flags` is a sum of NodeFlag.
LUMVAR_API int UI_ROUTE_add_node_to_easytl(EasyTreeHandle app, int count, const char* const* texts,
                                           Tag parent, Tag object, int expanded, int checked,
                                           int selected, int flags);
LUMVAR_API int UI_ROUTE_remove_node_from_easytl(EasyTreeHandle app, Tag object);

LUMVAR_API int UI_ROUTE_set_node_column_values_easytl(EasyTreeHandle app, Tag object, int count,
                                                      const char* const* texts);
// One SM_free() of `*texts` frees the texts too.
LUMVAR_API int UI_ROUTE_get_node_column_values_easytl(EasyTreeHandle app, Tag object, int* count,
                                                      char*** texts);

// State 3 + i shows the icon `names[i]`.
LUMVAR_API int UI_ROUTE_set_checkmark_icons_easytl(EasyTreeHandle app, int count,
                                                   const char* const* names);
LUMVAR_API int UI_ROUTE_set_node_checked_easytl(EasyTreeHandle app, Tag object, int state);
LUMVAR_API int UI_ROUTE_get_node_checked_easytl(EasyTreeHandle app, Tag object, int* state);
LUMVAR_API int UI_ROUTE_set_node_icon_easytl(EasyTreeHandle app, Tag object, const char* icon);

LUMVAR_API int UI_ROUTE_set_node_expanded_easytl(EasyTreeHandle app, Tag object, int expanded);
// 32 for an expanded node, else 0.
LUMVAR_API int UI_ROUTE_get_node_expanded_easytl(EasyTreeHandle app, Tag object, int* expanded);

LUMVAR_API int UI_ROUTE_set_node_selected_easytl(EasyTreeHandle app, Tag object, int selected);
LUMVAR_API int UI_ROUTE_get_node_selected_easytl(EasyTreeHandle app, Tag object, int* selected);
// The caller frees `*objects` with SM_free().
LUMVAR_API int UI_ROUTE_get_selected_nodes_in_easytl(EasyTreeHandle app, int* count, Tag** objects);

LUMVAR_API int UI_ROUTE_do_edit_in_place_easytl(EasyTreeHandle app, Tag object, int column);
LUMVAR_API int UI_ROUTE_ensure_node_is_visible(EasyTreeHandle app, Tag object, int column);
