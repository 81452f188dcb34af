// The classic editors of the objects that qualify a part. Each creates its object when it is given
// the null tag, and edits it otherwise.
#pragma once

#include <string>

#include "host/routing/preferences.h"
#include "host/system/tag.h"
#include "host/ui/response.h"
#include "parts/qualify/ports/port_definition.h"

struct EditedPorts {
  Response response = Response::kCancel;
  Tags ports;  // those created or edited, oldest first
};

// Every Apply creates one more port, or edits `port` again. Cancel after a creation counts as OK.
EditedPorts route_create_port(Tag port, RoutePortKind kind);

// A new anchor that is given up leaves the null tag. A stock part's anchor must have a name.
Response route_anchor(Tag& anchor, bool must_be_named);

// `style` is kSimple or kDetail. A new cross section exists from its first Apply on.
Response route_cross_section(Tag& cross_section, StockStyle style);

// These two answer kOk or kBack, and never kCancel.
Response route_built_in_path(Tag& path);
Response route_coordinate_system(Tag& csys);

// Lists, names, generates and places the terminals of a multi-port. What it changes stays, also on
// Cancel.
Response route_qualify_assign_terminals(Tag multi_port);

// Places the terminal `name` of the multi-port, or moves `terminal` when it is given. Afterwards
// `terminal` is the terminal port, or what it was when the user gave up.
Response route_place_terminal_port(const std::string& name, Tag multi_port, Tag& terminal);
// The user passed over the terminal.
inline constexpr Response kPlaceTerminalSkip{4};
