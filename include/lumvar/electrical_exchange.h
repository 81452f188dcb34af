// What the electrical navigators offer the other routing libraries: the selected devices written
// as a component list, and whether a navigator has a selection.
#pragma once

#include "lumvar/export.h"

namespace KXS::RoutingUI::Electrical {

/// The devices selected in the connection navigator as a component-list file, in the component
/// list's export format; the whole component list when none is selected. Raises when the file
/// cannot be written, and for a missing format or navigator.
LUMVAR_API void UI_ENAV_export_elec_to_cmp_file(const char* file);
/// Whether the connection navigator has a selected device, for either navigator type (1 the
/// connection navigator, 2 the component navigator). Raises for another type, and while the
/// navigators' module root or the connection navigator is missing.
LUMVAR_API bool UI_ENAV_hasSelectedNode(int navigator_type);

}  // namespace KXS::RoutingUI::Electrical
