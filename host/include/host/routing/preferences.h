// The routing preferences of the session. The journaled preference classes write most of them.
#pragma once

#include <string>

#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

// A choice from the part library: the entry's characteristics, and those that the user adds to
// whatever is made from it.
struct LibraryChoice {
  CharxMap entry;
  CharxMap applied;
};

LibraryChoice ROUTE_AskPrefsStock();
LibraryChoice ROUTE_AskPrefsFillerStock();
LibraryChoice ROUTE_AskPrefsOverstock();
LibraryChoice ROUTE_AskPrefsSpaceReservation();
// Whether a default stock is chosen.
bool ROUTE_ask_prefs_stock();

enum class StockStyle { kCenterline, kSimple, kDetail };

StockStyle ROUTE_ask_prefs_stock_style();
// The name of the default stock's anchor; empty for none.
std::string ROUTE_ask_prefs_stock_anchor();
// Whether stock, and space reservations, are made as components.
bool ROUTE_ask_prefs_stock_mode();
bool ROUTE_ask_prefs_space_reservation_mode();
std::string ROUTE_ask_prefs_stock_folder();
void ROUTE_set_prefs_stock_folder(const std::string& folder);
// Whether overstock is deleted along with its stock.
bool ROUTE_ask_prefs_overstock_delete();

struct UF_ROUTE_corner_pref_s {
  enum class Type { kNone = -1, kBend = 0, kMiter = 1, kBendTable = 4 };

  Type type = Type::kNone;
  double radius = 0.0;  // of a bend
  double ratio = 0.0;   // of a bend's radius to the stock's diameter; 0 where the site gives none
};

UF_ROUTE_corner_pref_s ROUTE_ask_prefs_corner_pref();
// The direction object that points down in the work part, (0, 0, -1) until another is set.
Tag ROUTE_ask_prefs_down_dir();

// In inches.
double ROUTE_ask_prefs_port_length();
bool ROUTE_ask_prefs_display_anchors();
bool ROUTE_ask_prefs_display_connected_ports();
bool ROUTE_ask_prefs_display_constraints();
bool ROUTE_ask_prefs_display_ports();
bool ROUTE_ask_prefs_display_rcps();

enum class ReplaceMethod {
  kRoutingReplace = 0,
  kAssembliesSubstitute = 1,
  kMaintainOriginAndOrientation = 2,
};

ReplaceMethod ROUTE_prefs_ask_replaceOption();
void ROUTE_prefs_set_replaceOption(ReplaceMethod method);
