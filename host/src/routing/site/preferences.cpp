// Readers of the session's routing preferences, and each part's down direction.
#include "routing/site/preferences.h"

#include "host/geometry/directions.h"
#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/system/objects.h"

namespace host {
namespace {

// Stored in the part itself, so each part keeps its own direction. It holds only the tag of a
// direction object, not the vector.
struct DownDirection : om::Stored<DownDirection> {
  Tag direction = kNullTag;

  void links(om::Links& links) override { links.needs(direction); }
};

}  // namespace

SessionPreferences preferences;

void set_down_direction(Tag part, Tag direction) {
  // The old one goes first, so that a part has one at most. ROUTE_ask_prefs_down_dir reads the
  // front of the list and would otherwise have to choose.
  om::destroy(om::objects_in<DownDirection>(part));
  DownDirection down;
  down.direction = direction;
  om::create(part, down);
}

}  // namespace host

using host::preferences;

LibraryChoice ROUTE_AskPrefsStock() { return preferences.stock; }
LibraryChoice ROUTE_AskPrefsFillerStock() { return preferences.filler_stock; }
LibraryChoice ROUTE_AskPrefsOverstock() { return preferences.overstock; }
LibraryChoice ROUTE_AskPrefsSpaceReservation() { return preferences.space_reservation; }
// Tells whether a stock has been chosen at all, which is the case when its library entry has
// characteristics. ROUTE_AskPrefsStock gives the choice itself.
bool ROUTE_ask_prefs_stock() { return !preferences.stock.entry.empty(); }

// The setting holds a plain number, so the enumeration is made from it here. The replace method is
// read in the same way, and its setter casts back to int.
StockStyle ROUTE_ask_prefs_stock_style() { return StockStyle{preferences.stock_style.value}; }
std::string ROUTE_ask_prefs_stock_anchor() { return preferences.stock_anchor.value; }
bool ROUTE_ask_prefs_stock_mode() { return preferences.stock_as_components.value; }
std::string ROUTE_ask_prefs_stock_folder() { return preferences.stock_folder.value; }
bool ROUTE_ask_prefs_overstock_delete() { return preferences.delete_overstock.value; }
std::string ROUTE_ask_current_tile() { return preferences.routing_level.value; }

bool ROUTE_ask_prefs_space_reservation_mode() {
  return preferences.space_reservation_as_components.value;
}

void ROUTE_set_prefs_stock_folder(const std::string& folder) {
  preferences.stock_folder.value = folder;
}

UF_ROUTE_corner_pref_s ROUTE_ask_prefs_corner_pref() { return preferences.corner; }

// Null without a work part. Otherwise the answer always comes from the part's stored
// DownDirection, so later calls return the same tag until set_down_direction is called for that
// part.
Tag ROUTE_ask_prefs_down_dir() {
  const Tag part = CONTEXT_ask_work_part();
  if (part == kNullTag) return kNullTag;
  // The first question in a part creates the default, a fixed direction at the origin along
  // negative Z. Asking can therefore add objects to the work part.
  if (om::objects_in<host::DownDirection>(part).empty()) {
    host::set_down_direction(part, DIRR_create_fixed(part, {0, 0, 0}, {0, 0, -1}));
  }
  // The objects are looked up again because the one to read may have been created just above.
  return om::read<host::DownDirection>(om::objects_in<host::DownDirection>(part).front()).direction;
}

double ROUTE_ask_prefs_port_length() { return preferences.port_length.value; }
bool ROUTE_ask_prefs_display_anchors() { return preferences.display_anchors.value; }
bool ROUTE_ask_prefs_display_connected_ports() { return preferences.display_connected_ports.value; }
bool ROUTE_ask_prefs_display_constraints() { return preferences.display_constraints.value; }
bool ROUTE_ask_prefs_display_ports() { return preferences.display_ports.value; }
bool ROUTE_ask_prefs_display_rcps() { return preferences.display_control_points.value; }

ReplaceMethod ROUTE_prefs_ask_replaceOption() {
  return ReplaceMethod{preferences.replace_method.value};
}

void ROUTE_prefs_set_replaceOption(ReplaceMethod method) {
  preferences.replace_method.value = static_cast<int>(method);
}
