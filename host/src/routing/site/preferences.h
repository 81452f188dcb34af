// The session's routing preferences. The plain ones are settings, so a scenario can change them.
#pragma once

#include <string>

#include "host/routing/preferences.h"
#include "system/settings.h"

namespace host {

// The first five members are plain values without a setting name. Each of the others has a name
// starting with "prefs." and a default, and is read through its value member.
struct SessionPreferences {
  LibraryChoice stock;
  LibraryChoice filler_stock;
  LibraryChoice overstock;
  LibraryChoice space_reservation;
  UF_ROUTE_corner_pref_s corner;

  Setting<int> application_type{"prefs.application-type", 0};
  Setting<bool> delete_overstock{"prefs.delete-overstock", true};
  Setting<bool> display_anchors{"prefs.display-anchors", false};
  Setting<bool> display_connected_ports{"prefs.display-connected-ports", false};
  Setting<bool> display_constraints{"prefs.display-constraints", false};
  Setting<bool> display_control_points{"prefs.display-control-points", true};
  Setting<bool> display_ports{"prefs.display-ports", true};
  Setting<double> port_length{"prefs.port-length", 1.0};
  // Kept as a number; ROUTE_prefs_ask_replaceOption and its setter convert between this and
  // ReplaceMethod.
  Setting<int> replace_method{"prefs.replace-method", 0};
  // The level is text, not a number, and ROUTE_ask_current_tile returns it unchanged.
  Setting<std::string> routing_level{"prefs.routing-level", "0"};
  Setting<bool> space_reservation_as_components{"prefs.space-reservation-as-components", false};
  Setting<std::string> stock_anchor{"prefs.stock-anchor", ""};
  Setting<bool> stock_as_components{"prefs.stock-as-components", false};
  Setting<std::string> stock_folder{"prefs.stock-folder", ""};
  Setting<int> stock_style{"prefs.stock-style", static_cast<int>(StockStyle::kSimple)};
};

// Defined once in preferences.cpp, so whoever includes this header reads and changes the same
// values.
extern SessionPreferences preferences;

// Makes `direction` the one that points down in `part`.
void set_down_direction(Tag part, Tag direction);

}  // namespace host
