// Routing Bill of Materials: makes a parts list from the site's format part, lets the user place
// it, and then calls the site's plug-in.
#pragma once

void UI_ROUTE_BOM_create();
void UI_ROUTE_BOM_call_plugin();

// The plug-in runs whether or not a list was made.
inline void route_bill_of_materials() {
  UI_ROUTE_BOM_create();
  UI_ROUTE_BOM_call_plugin();
}
