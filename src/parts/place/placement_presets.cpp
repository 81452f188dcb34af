// The presets that callers leave for a placement: they live for the process, and the
// characteristics until the application view changes.
#include "host/routing/legacy_characteristics.h"
#include "parts/place/place_part.h"

namespace {

// Value-initialising it gives the cleared state, inactive with both pointers null, which is what
// route_place_part_clear_discipline relies on.
struct DisciplinePreset {
  bool active = false;
  const char* discipline = nullptr;
  const char* specification = nullptr;
};

// Held in the legacy layout: the setter converts into it and route_place_part_ask_presets converts
// back, so a reader cannot change the preset through the map it gets.
UF_EPLIB_part_lib_part_s preset_charx;
DisciplinePreset discipline_preset;

}  // namespace

void route_place_part_set_charx(const CharxMap& charx) {
  preset_charx = KXS::Routing::Routing_CopyUStringCharxMapToLegacy(charx);
}

void route_place_part_set_discipline(const char* discipline, const char* specification) {
  // Both pointers are stored even for an empty discipline, so readers must test the active flag
  // and not the pointer.
  discipline_preset = {.active = discipline != nullptr && *discipline != '\0',
                       .discipline = discipline,
                       .specification = specification};
}

int route_place_part_clear_discipline() {
  discipline_preset = {};
  return 0;
}

int route_place_part_free_charx() {
  preset_charx.clear();
  // clear() alone would keep the capacity allocated.
  preset_charx.shrink_to_fit();
  return 0;
}

PlacementPresets route_place_part_ask_presets() {
  return {.charx = KXS::Routing::Routing_CopyLegacyCharxToCharxMap(preset_charx),
          .discipline_active = discipline_preset.active,
          .discipline = discipline_preset.discipline,
          .specification = discipline_preset.specification};
}
