// Edit Characteristics: changes the characteristics that a group of parts or of stocks have in
// common, and their route level.
#pragma once

#include <span>
#include <string>

#include "host/system/tag.h"
#include "host/ui/response.h"

// Answers OK, Back or Cancel. `route_level` gets the text of that field on every way out.
Response UI_ROUTE_edit_characteristics(std::span<const Tag> objects, std::string& route_level);
