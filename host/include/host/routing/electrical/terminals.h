// The terminals of a multi-port: the explicit path that leaves the multi-port, the paths of its
// terminal ports along it, the cut back length, and the terminal segments that model them. A
// terminal runs from its terminal port to the place on the explicit path at the cut back length
// from the multi-port.
#pragma once

#include <string>
#include <vector>

#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/paths.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

/// The multi-port itself, or the multi-port of a terminal port; null for any other object.
Tag ROUTE_ask_port_multiport(Tag port);
/// The terminal ports of a multi-port, or a terminal port alone; none for any other object.
Tags ROUTE_ask_port_terminal_ports(Tag port);
/// The segments that leave the multi-port's control point, from it on up to the first branch or
/// end; none
/// when no path leaves it. Terminal segments are no part of it.
KXS::Routing::PathDef ROUTE_find_explicit_path(Tag multi_port);
/// The ways along which the terminal port's terminal can run: the explicit path.
std::vector<KXS::Routing::PathDef> ROUTE_find_terminal_paths(Tag terminal_port,
                                                             const KXS::Routing::PathDef& path);
double ROUTE_path_length(const KXS::Routing::PathDef& path);

/// The port's CUT_BACK_LENGTH characteristic, or 0.
double ROUTE_ask_port_cut_back_length(Tag port);
/// kRouteCutBackNotPositive for no length, kRouteCutBackTooLong for one past the path's end,
/// which then becomes the path's length.
ErrorCode ROUTE_validate_cut_back_length(const KXS::Routing::PathDef& path, double& length);
/// Keeps the extension length of the multi-port's terminals; kRouteExtensionData for a text that
/// is no length.
ErrorCode ROUTE_create_extension_data(Tag multi_port, const std::string& length);

/// Whether a pin of that name, of a connector assigned to the terminal port's component, has a
/// connection; and whether one of them is routed.
bool ELEC_is_terminal_port_used_by_a_connection(Tag terminal_port);
bool ELEC_is_terminal_port_routed(Tag terminal_port);

/// The terminal segment that models the terminal; null while there is none.
Tag ROUTE_ask_terminal_segment(Tag terminal_port);
/// A terminal segment for each terminal port that has none; kRouteNoExplicitPath without a path.
ErrorCode ROUTE_create_terminal_segments(Tag part, Tag multi_port, double cut_back_length,
                                         const Tags& terminal_ports);
void ROUTE_remove_terminal_segments(const Tags& terminal_ports);

/// Models the terminals of every multi-port of the components, each from its own cut back length
/// on, for the terminal ports that `creation` takes: all, those a connection uses, or those routed.
/// A multi-port without an explicit path or a cut back length is passed over. Answers the terminal
/// segments made.
Tags ROUTE_auto_create_terminals(TerminalCreation creation, const Tags& components);
