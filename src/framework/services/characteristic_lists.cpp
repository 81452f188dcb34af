// Characteristics in the form that journaled calls take them.
#include "framework/services/characteristic_lists.h"

#include "framework/services/companions.h"
#include "host/journal/preferences.h"
#include "host/siblings/component_library.h"

VQOpen::Routing::CharacteristicList characteristic_list(const CharxMap& charx) {
  auto list = journaled<VQOpen::Preferences::RoutingPartLibrary>().CreateCriteria();
  UI_ROUTE_ask_rovatcomp_functions().FillCharacteristicList(charx, list);
  return list;
}
