// Export Route List File: the work part's electrical data, or the selected devices of a list,
// written to a file of the type that the user chooses: a legacy route-list file, ZEQXML with its
// routing netlist, or the route manager's XML.
#pragma once

#include <string>

#include "host/routing/electrical/devices.h"
#include "host/system/error_codes.h"

/// The dialog, repeated until a file is written or the user gives up. No devices means all.
void UI_ELEC_export_route_list_file(KXS::Routing::Electrical::ListType list, const Tags& devices);

/// In the list's export format; a missing format is told to the user and answered.
ErrorCode UI_ELEC_export_legacy_route_list(const std::string& file,
                                           KXS::Routing::Electrical::ListType list,
                                           const Tags& devices);
void UI_ELEC_export_zeqxml_file(const std::string& file);
void UI_ELEC_export_xml_file(const std::string& file);
void UI_ELEC_export_routing_netlist(const std::string& file);
bool UI_ELEC_route_list_file_exists(const std::string& file);
/// Offers to save the work part after a ZEQXML export, unless the user has silenced the offer.
void UI_ELEC_ask_save_after_zeqxml_export();
