// The commands of the component and connection lists' buttons: each takes the devices of the rows
// selected in its navigator, keeps those of the kind it works on, and hands them on. Without the
// navigator nothing is selected.
#pragma once

#include "host/routing/electrical/devices.h"

/// The devices of the class or of a class derived from it, in the order given.
Tags UI_ELEC_keep_devices_of_class(const Tags& devices,
                                   KXS::Routing::Electrical::DeviceClass wanted);

void UI_ELEC_list_connections();
void UI_ELEC_connection_status_report();
void UI_ELEC_list_components();
void UI_ELEC_component_status_report();
void UI_ELEC_port_report();
/// The Stock Report offers each characteristic title of the connections or their stocks once,
/// whatever its case, with the value met first.
void UI_ELEC_connection_stock_report();
void UI_ELEC_edit_cut_length();
void UI_ELEC_blank_objects();
void UI_ELEC_delete_connections();
void UI_ELEC_delete_components();
/// List Properties of the connection or the component navigator; nothing while it is closed.
void UI_ELEC_connection_list_properties();
void UI_ELEC_component_list_properties();
