// The routing model's exchange files of a part's electrical data besides its route-list files:
// ZEQXML (written and read), and the routing netlist, the AP212 XML and the route manager's XML,
// which are only written. Every XML file has the part's harnesses, connectors and connections.
#pragma once

#include <string>

#include "host/routing/electrical/list_files.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

/// Whether the part holds electrical data that an export can write: a connector or a connection.
bool ROUTE_PartHasDataToExport(Tag part);

namespace KXS::Routing::Electrical {

/// Whether ZEQXML exports give the objects new ids of the PDM system; a switch of the session.
void ROUTE_zeqxml_set_create_new_marlistra_ids(bool create);
/// Writes the part's data, or with a null part that of the logical item's revision, to the file.
void ROUTE_zeqxml_export_elec_data(Tag part, const std::string& file, const std::string& item,
                                   const std::string& revision);
/// Reads a ZEQXML file into the work part, making the harnesses that it names. A file that cannot
/// be read raises before anything is made.
void ROUTE_zeqxml_import_elec_data(const std::string& file, ImportMode mode);

/// Whether the part holds splices that a routing netlist could name.
bool DoesPartHaveValidSplicesForExport(Tag part);

}  // namespace KXS::Routing::Electrical

/// The netlist beside a ZEQXML file: a line for each connection from pin to pin, and the splices
/// only when `with_splices`.
void ROUTE_export_routing_netlist(Tag part, const std::string& file, bool with_splices);
/// The AP212 XML of the work part. A file that cannot be written answers kRlistCannotWriteFile.
ErrorCode RLIST_AP212_export_xml_file(const std::string& file);
/// The route manager's XML of the part.
void ROUTE_export_xml_file(Tag part, const std::string& file);
