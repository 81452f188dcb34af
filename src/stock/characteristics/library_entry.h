// What Characteristic Search tells the user about one entry of the part library.
#pragma once

#include <string>

#include "host/routing/characteristic_map.h"

// Writes its part number and its characteristics to the listing window.
void list_entry(const CharxMap& entry);

// The image of its part; empty when there is none.
std::string preview_of(const CharxMap& entry);

// Warns when stock of this entry could not be given its material.
void check_stock_material(const CharxMap& entry);
