// Tells the site's "SEGMENT_SELECTED" plug-in of the routing segments that the user selects
// while the electrical application is entered.
#pragma once

/// Registers the client once the plug-in resolves. A client that is registered stays as it is.
void UI_ROUTE_ELEC_register_segment_client();
/// Deregisters the client, if there is one, and forgets the plug-in.
void UI_ROUTE_ELEC_deregister_segment_client();
