// Applying a wizard's connection record to the model: creating and routing a connection, editing
// one, giving one only its stock; and filling a record from a connection before a wizard edits it.
#pragma once

#include "electrical/connection_record.h"
#include "host/system/tag.h"

/// Creates the connection that the record describes, with its end connectors, pins,
/// intermediates and stock, as a member of the selected device or the harness, and routes it
/// automatically. The new stock device.
Tag UI_ELEC_create_connection_from_record(Tag selected_device, Tag harness,
                                          ROUTE_conn_wiz_data_s& record);
/// Applies an edited record to the stock device and reroutes its connection.
void UI_ELEC_edit_connection_from_record(Tag device, Tag harness, ROUTE_conn_wiz_data_s& record);
/// Applies the lengths and stock of the record, rerouting a routed connection.
void UI_ELEC_apply_stock_record(Tag device, const ROUTE_conn_wiz_data_s& record);

void UI_ELEC_fill_connection_record(Tag device, ROUTE_conn_wiz_data_s& record);
ConnectionWizardHandle UI_ELEC_new_connection_record_from_device(Tag device);
/// Same device id and connector id at both ends.
bool UI_ELEC_is_jumper_record(const ROUTE_conn_wiz_data_s& record);
void UI_ELEC_fill_component_record_from_pin(Tag pin, ROUTE_conn_wiz_comp_s& record);
