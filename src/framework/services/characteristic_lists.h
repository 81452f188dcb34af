// The form in which journaled calls take characteristics.
#pragma once

#include "host/journal/characteristics.h"

// Made by the part-library preferences and filled by the routing component library.
VQOpen::Routing::CharacteristicList characteristic_list(const CharxMap& charx);
