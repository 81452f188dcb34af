// Route-list files exchanged with other tools: where their file boxes start, the import of a
// component or connection list, and the route-list files kept in the PDM system.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/routing/electrical/list_files.h"
#include "host/system/errors.h"
#include "host/ui/file_box.h"
#include "lumvar/export.h"

struct RouteListFileSpec {
  HostFileType type = HostFileType::kRouteListFile;
  std::string spec;  // a folder and a pattern
};

// From the folder of `spec`, or of the work part's file when it is empty.
RouteListFileSpec UI_RLIST_default_file_spec(int list_type, const std::string& spec);

// Tells the user of an error that ended an exchange of route-list files, in a warning titled
// `title`, once the system log says where it ended. An error of the route-list library is marked as
// told first, since that library has said what was wrong.
void UI_RLIST_warn_of_exchange_error(const KXS::Error::Exception& error, std::string_view title,
                                     std::string_view where);

// The command: the user picks files until one imports, or cancels. A ZEQXML file (extension
// "xml" or "zeqxml", all in one case) goes to the ZEQXML reader, any other to the list's import
// format. Errors become warnings.
void UI_RLIST_import_route_list_file(bool component_list,
                                     KXS::Routing::Electrical::ImportMode mode);
// Imports a legacy text file through the list's import format; the route manager's result.
LUMVAR_API ErrorCode UI_RLIST_import_legacy_file(KXS::Routing::Electrical::ImportMode mode,
                                                 const std::string& file_name, int list_type);

// The file name with ".EXTENSION" added unless its last non-empty part after a "." is exactly
// EXTENSION; a name of dots alone stays as it is.
std::string UI_RLIST_with_extension(const std::string& file_name, std::string_view extension);

// A route list's own file, ".fmt" or ".flt", from the file box of that title: each box starts with
// the pattern that it was left with, at first `initial_pattern`. Nothing after Cancel.
std::optional<std::string> UI_RLIST_ask_own_file(std::string_view initial_pattern,
                                                 std::string_view title, std::string_view prompt);

// What a fetch from the PDM system asks for and says when it finds nothing.
struct PdmFetch {
  std::string title;
  std::string cue;
  std::array<std::string, 4> texts;  // relation, application, reference name, reference type
  std::string message;               // with the item and the revision
};

extern const PdmFetch kPdmFormatFetch;
extern const PdmFetch kPdmFilterFetch;

// The files of the revision that the user chooses, copied to the temporary folder; nothing when
// the user cancels or the revision has none, which is then noted.
std::optional<std::vector<std::string>> UI_RLIST_fetch_pdm_file(const PdmFetch& fetch);
// The harness view (list type 1) or component view that the user chooses in the PDM system.
std::optional<std::string> UI_RLIST_select_pdm_view_file(int list_type);
// Whether imports read from the PDM system rather than from a file box.
bool UI_RLIST_imports_from_pdm();
