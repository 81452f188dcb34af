// The file exchange that the electrical navigators offer: exports of the work part's data or of
// the selected devices, and the three imports of a route-list file.
#pragma once

#include <string>

#include "host/routing/electrical/devices.h"

/// Each does nothing but say so when the work part holds no electrical data.
void UI_ENAV_export_all(KXS::Routing::Electrical::ListType list);
/// Nothing while the list's navigator is closed.
void UI_ENAV_export_selected(KXS::Routing::Electrical::ListType list);
void UI_ENAV_export_to_browser(KXS::Routing::Electrical::ListType list);
void UI_ENAV_export_ap212_xml();
void UI_ENAV_export_zeqxml();

/// The three imports of a route-list file into the connection list, or the component list, each
/// one undo step. Append's step is named as Update's.
void UI_ENAV_import_update(bool component_list);
void UI_ENAV_import_merge(bool component_list);
void UI_ENAV_import_append(bool component_list);

/// The connection navigator's selection, or with none the whole list, in the list's export
/// format. Raises for a missing module root, navigator or format.
void UI_ENAV_export_legacy_file(const std::string& file, int list_type);
