// Small services of the route lists that other electrical commands use: the port names of a
// component, a selection list made to hold exactly some objects, and a length of the host. The
// numeric-aware order of names is UI_RLIST_compare_num_strings (framework/services/ui_helpers.h).
#pragma once

#include <string>
#include <vector>

#include "host/system/tag.h"

class SEL_list_s;

enum class PortEntryKind { kOther = 0, kMultiPortString = 1, kTerminal = 2 };

struct ComponentPortEntry {
  std::string name;
  PortEntryKind kind = PortEntryKind::kOther;
};

// The names of the ports of a port group, or of a part occurrence and all below it, in the
// numeric-aware order: each multi-port's terminal names, and each port's unique id.
std::vector<ComponentPortEntry> UI_RLIST_ask_component_ports(Tag object);

// Makes the list hold exactly the objects, its former members first, and highlights them; the
// members that leave are unhighlighted.
void UI_RLIST_sync_selection_list(SEL_list_s& list, const Tags& objects);

// In millimetres; a command working in an inch part divides it by 25.4.
double UI_RLIST_ask_acom_length();
