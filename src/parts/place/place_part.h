// Place Part: brings a part of the part library into the work part as a routing component.
#pragma once

#include <string>

#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

// Decides the part by a plug-in, by `charx` or by the user's choice, and has the routing component
// library place it. `placed`, when given, receives the new part occurrences, and stays as it was
// when the placement fails. `automatic` is handed on to the placement.
void route_place_part(TagSet* placed, const CharxMap& charx, bool automatic);

// Adds a loaded part to the work part at the origin, as a component of that name. The null tag,
// after telling the user, when the part is the work part or holds it.
Tag route_add_component_to_work_part(Tag part, const CharxMap& charx, const std::string& name);

// What callers leave for a placement that follows: characteristics, and a discipline with its
// specification. Nothing reads them yet.
void route_place_part_set_charx(const CharxMap& charx);
// An empty discipline leaves the preset inactive. The caller keeps both texts alive until it
// clears the preset.
void route_place_part_set_discipline(const char* discipline, const char* specification);
int route_place_part_clear_discipline();
// Runs whenever the application view changes.
int route_place_part_free_charx();

// What the presets hold now.
struct PlacementPresets {
  CharxMap charx;
  bool discipline_active = false;
  const char* discipline = nullptr;
  const char* specification = nullptr;
};
PlacementPresets route_place_part_ask_presets();
