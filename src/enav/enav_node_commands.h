// What the entries of the navigators' row menus run: most press an electrical button, so that
// the button's command runs under the executor; the navigators' own commands are here.
#pragma once

#include "host/system/tag.h"

namespace KXS {

class ENAV_node;
class TL_tree_list;

/// The command of an entry of the component navigator's row menu, for the selected rows of the
/// node's tree.
void ENAV_component_node_menu_command(const ENAV_node& node, int command);
void ENAV_connection_node_menu_command(const ENAV_node& node, int command,
                                       const TL_tree_list& tree);

/// Place Connector: places the parts of the connectors selected in the component navigator.
void ENAV_place_selected_connectors();
/// A formboard drawing of the harnesses selected in the connection navigator.
void ENAV_create_formboard_drawing();
/// Fit Component(s): the view fits the components of the selected connector rows.
void ENAV_fit_selected_components(const ENAV_node& node);
/// Places each selected splice, or the splices of a selected harness, one splice-position command
/// each, until one is cancelled.
void ENAV_place_splices(const ENAV_node& node);
void ENAV_remove_splice_positions(const ENAV_node& node);
/// Combines the selected connectors into the node's.
void ENAV_combine_connectors(const ENAV_node* node);
/// Gives the node's harness (or the harness above the node's connector) connectors of its own.
void ENAV_separate_connectors(const ENAV_node* node);
/// Puts what shows the connector into the persistent selection.
void ENAV_select_connector_display_objects(Tag connector);

}  // namespace KXS
