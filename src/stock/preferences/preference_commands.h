// The commands behind the buttons of the Routing Preferences dialog. Those that answer a bool give
// false when the user has cancelled, which ends that dialog too.
#pragma once

#include "host/routing/part_library.h"
#include "host/routing/preferences.h"

bool route_prefs_set_down_direction();

// A choice that is refused leaves `choice` as it was. Any that is taken clears the stored anchor.
bool route_prefs_choose_stock(LibraryKind kind, LibraryChoice& choice);

// Whether there may be an anchor to choose for this stock.
bool can_choose_anchor(const CharxMap& stock);
void route_prefs_choose_anchor(const CharxMap& stock);

void route_prefs_specify_default_elbow();

// By its index in the current application view, or kNoDiscipline.
void route_prefs_change_discipline(int discipline);
