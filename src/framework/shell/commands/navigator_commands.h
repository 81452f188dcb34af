// The electrical buttons that act on the navigators: select all, invert, stop following the
// persistent selection, and the variant dialogs of the one device selected in a navigator.
#pragma once

void select_all_connection_nodes();
void invert_connection_nodes();
void select_all_component_nodes();
void invert_component_nodes();
void exit_connection_navigator();
void exit_component_navigator();
void variant_options();
void variant_conditions();
