// What the connection navigator's selection holds.
#include "electrical/connection_selection.h"

#include "enav/enav.h"
#include "host/routing/electrical/devices.h"
#include "host/system/objects.h"

// Only the front row of the selection decides, however many rows are selected.
bool UI_ENAV_first_selected_is_not_device() {
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  const KXS::TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  if (!tree) return false;
  const std::vector<const KXS::ENAV_node*> selected = ENAV_ask_selected_nodes(*tree);
  if (selected.empty()) return false;
  const Tag object = selected.front()->GetVqObject();
  // The order of the tests matters: the null and alive checks come first, so IsSingleDevice is
  // asked only about an object that still exists.
  return object != kNullTag && om::is_alive(object) &&
         !KXS::Routing::Electrical::IsSingleDevice(object);
}
