// The electrical buttons that act on the navigators: select all, invert, select by filter, stop
// following the persistent selection, and the variant dialogs of the one device selected in a
// navigator.
#pragma once

void select_all_connection_nodes();
void invert_connection_nodes();
void select_connections_by_filter();
void select_all_component_nodes();
void invert_component_nodes();
void select_components_by_filter();
void exit_connection_navigator();
void exit_component_navigator();
void variant_options();
void variant_conditions();
