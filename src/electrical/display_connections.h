// Display of the connection list: a temporary line between the ends of each connection, with its
// name, until the next refresh of the display.
#pragma once

#include <string_view>

#include "host/system/tag.h"

/// Entries may be null.
void UI_ELEC_display_connections(const Tags& devices);
/// One line from the first end to the second, labelled with the name when it has one.
int UI_ELEC_display_connection_line(Tag from, Tag to, std::string_view name);
