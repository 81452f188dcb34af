// Import Runs: reads runs into the work part from the run files of a folder or of an item
// revision of the PDM system.
#pragma once

#include <string>

#include "lumvar/export.h"

namespace KXS::RoutingUI {

/// Which remembered folder the browser starts in.
enum class XmlBrowserType { kImportRuns = 0, kCompareRuns = 1 };

/// Lets the user choose an item revision; on OK (-2) writes its item and revision ids. -3 for a
/// cancel, or a choice that is no revision.
LUMVAR_API int BrowseForXmlItemRevision(std::string& item, std::string& revision,
                                        XmlBrowserType type);
/// Imports the runs of an item revision that the user chooses.
LUMVAR_API void ImportRunsManaged();
/// Imports the runs of a folder that the user chooses.
LUMVAR_API void ImportRunsNative();

}  // namespace KXS::RoutingUI

/// Makes the folder the working folder of the next native import.
void route_set_run_import_directory(const std::string& directory);

/// Import Runs as the run navigator offers it: under the mark "Import runs", an error of the
/// import is shown and takes the work part back to the mark.
void UI_RUN_NAV_import_runs();
