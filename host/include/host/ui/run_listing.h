// How the listing window describes a run.
#pragma once

#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

namespace KXS::Routing {

void PrintRunCharacteristicsToInformationWindow(Tag run, const CharxMap& charx);

}  // namespace KXS::Routing
