// The commands of the work with the electrical design system Quorex: loading its plug-in, reading
// harness data from it, its context diagram, and the solids of the bundles that it owns; and the
// warnings that the other electrical commands give while Quorex is connected.
#pragma once

#include <string_view>

/// Whether the current application view works connected to Quorex.
bool UI_ENAV_is_quorex_connected_mode();

void UI_ENAV_warn_quorex_create_edit(std::string_view title);
void UI_ENAV_warn_quorex_mode_on(std::string_view title);
void UI_ENAV_warn_quorex_login(std::string_view title);
void UI_ENAV_warn_no_context(std::string_view title);

/// Loads the plug-in once; a missing file or a failed start leaves the connection off.
void UI_ENAV_load_quorex_plugin();
void UI_ENAV_connect_to_quorex();
void UI_ENAV_open_harness_2d_view();
// These three act only while connected.
void UI_ENAV_read_from_quorex();
void UI_ENAV_restore_quorex_context();
void UI_ENAV_unlink_context_diagram();
void UI_ENAV_delete_bundle_solids();
