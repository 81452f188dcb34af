// What the mechanical application has the host call while it is entered.
#pragma once

/// For changes of the work part, undos and undo marks. Those that listen already stay as they are.
void add_mechanical_listeners();
void remove_mechanical_listeners();

/// The session filter keeps the user from selecting the work occurrence itself.
void UI_ROUTE_set_session_filter();
void UI_ROUTE_restore_session_filter();
