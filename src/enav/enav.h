// The electrical navigators as the rest of the library sees them: their module root, the two
// navigators, the devices that their selected rows show, and what refreshes and selects rows.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "enav/enav_base.h"
#include "enav/enav_column.h"
#include "enav/enav_module_root.h"
#include "enav/enav_node.h"
#include "enav/enav_schema.h"
#include "lumvar/export.h"

/// Registers both navigators with the host, the connection navigator first. Each call registers
/// them once more.
LUMVAR_API void ENAV_register_navigators();

/// Whether a navigator can be opened: in the electrical application, with a work part.
bool ENAV_navigator_availability();
/// Make the navigator, or set it up again when it exists; nothing without a work part.
void ENAV_create_component_navigator();
void ENAV_create_connection_navigator();

/// The one module root, made on first use; null in batch mode, where nothing is made.
const KXS::ENAV_module_root* ENAV_ask_module_root();
/// The module root if it has been made; never makes it.
const KXS::ENAV_module_root* ENAV_find_module_root();
/// Null while the navigator has not been made, or there is no root; neither makes the root.
const KXS::ENAV_component_nav* ENAV_ask_component_navigator();
const KXS::ENAV_connection_nav* ENAV_ask_connection_navigator();
/// Loads the route list's configuration of the current application view into the root: display
/// formats bound to the work part's, and the names of the file formats.
void ENAV_load_configuration(const KXS::ENAV_module_root& root);

/// The navigator no longer follows the persistent selection. Nothing without the navigator.
void ENAV_remove_component_navigator_selection_client();
void ENAV_remove_connection_navigator_selection_client();
/// The navigator of the list lets go of the part that it shows when the host deletes the part: its
/// rows, its selection client and the tree that it kept for the part go.
void ENAV_navigator_part_deleted(KXS::ElectricalList list, Tag part);

/// The list that the navigator shows; none for anything but a navigator.
std::optional<KXS::ElectricalList> ENAV_ask_navigator_list_type(const om::Object* object);
/// The node of the top row (the work part), or null when the tree is empty.
const KXS::ENAV_node* ENAV_ask_root_node(const KXS::ENAV_base& navigator);

/// Refreshes the rows of the living devices and of the devices above them, up to the top's.
void ENAV_refresh_device_rows(const KXS::ENAV_base& navigator, const Tags& devices);

/// While one lives, an update leaves the rows of the devices changed so far to the first update
/// after it, so that a change that the model takes in several updates refreshes each row once.
class ENAV_DeferredRowRefresh {
 public:
  ENAV_DeferredRowRefresh();
  ~ENAV_DeferredRowRefresh();
  ENAV_DeferredRowRefresh(const ENAV_DeferredRowRefresh&) = delete;
  ENAV_DeferredRowRefresh& operator=(const ENAV_DeferredRowRefresh&) = delete;
};

/// While one lives, the refreshes of changed rows that the model's updates run note the devices
/// whose rows in the connection navigator they made anew, with the devices above them; a change
/// that the model names, a deletion and an undo take the notes away. A command that refreshes the
/// rows of what it changed at its end can then pass over those that already show the model.
class ENAV_RowRefreshWatch {
 public:
  ENAV_RowRefreshWatch();
  ~ENAV_RowRefreshWatch();
  ENAV_RowRefreshWatch(const ENAV_RowRefreshWatch&) = delete;
  ENAV_RowRefreshWatch& operator=(const ENAV_RowRefreshWatch&) = delete;
  /// The rows of the devices, and so those above them, wait for a refresh.
  static void mark_stale(const Tags& devices);
  /// Those of the devices whose rows, or those of a device above them, wait for one.
  static Tags still_stale(const Tags& devices);
};

/// The nodes of the selected rows, in the tree's order.
std::vector<const KXS::ENAV_node*> ENAV_ask_selected_nodes(const KXS::TL_tree_list& tree);
/// The devices of the selected rows; rows of anything else are passed over.
Tags ENAV_ask_selected_devices(const KXS::TL_tree_list& tree);
/// The same, where a selected collapsed row that has children is followed by all below it.
Tags ENAV_ask_selected_devices_deep(const KXS::TL_tree_list& tree);

/// A new node of the class that shows the object (the work part or a device) in the list; null
/// where the list shows no such object.
const KXS::ENAV_node* ENAV_create_node_for_device(Tag object, KXS::ElectricalList list);
/// The rule of the children of that node, without making it; none where there would be no node.
std::optional<KXS::ENAV_rule_type_e> ENAV_ask_node_rule_for_device(Tag object,
                                                                   KXS::ElectricalList list);
/// Deletes the rows under the node whose objects are no longer its children, and leaves in
/// `missing` the children that have no row yet.
void ENAV_prune_child_nodes(const KXS::ENAV_base& navigator, const KXS::ENAV_node& node,
                            std::set<Tag>& missing);
/// Takes the device out of every assembly and puts it in `definition`, unless that is null.
bool ENAV_move_device_to_assembly(Tag definition, Tag device);
bool ENAV_is_ancestor_device(Tag ancestor, Tag device);

// Highlighting what the rows stand for.

/// Adds to `objects` what shows the device in the graphics window, as the view's highlighting
/// options say; `stocks` keeps the stocks that have been looked at.
void ENAV_collect_device_display_objects(Tag device, KXS::ElectricalList list,
                                         std::set<Tag>& objects, std::set<Tag>& stocks);
void ENAV_highlight_display_objects(KXS::ElectricalList list, const std::set<Tag>& objects,
                                    bool highlight);
/// True while ENAV_highlight_display_objects changes the persistent selection.
bool ENAV_is_highlighting();
/// Selects or deselects the rows of the devices that a picked object belongs to.
void ENAV_select_nodes_of_object(const KXS::ENAV_base& navigator, Tag object, bool select);
