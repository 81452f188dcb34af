// The connection navigator's commands that run the connection wizards: Create Connection, Edit
// Connection and Assign Stock, and Specify Conduit, which gives cables a conduit from the part
// library. Without the navigator nothing is selected.
#pragma once

void UI_ENAV_create_connection();
void UI_ENAV_edit_connection();
void UI_ENAV_assign_stock();
void UI_ENAV_specify_conduit();
