// Path Length and Stock Length. The commands open the routing object selection dialog, which
// measures and lists what the user has selected.
#pragma once

void UI_ROUTE_path_length();
void UI_ROUTE_stock_length();
