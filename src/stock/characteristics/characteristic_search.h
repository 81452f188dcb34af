// Characteristic Search: the user finds entries of the part library that are like the objects
// about to be replaced, and picks one.
#pragma once

#include <span>

#include "host/routing/part_library.h"
#include "host/system/tag.h"
#include "host/ui/response.h"

// The search starts from `preset` or, when that is empty, from what the objects have in common.
// `result` gets the entry that is selected at the end, whatever the response, or is left empty.
Response UI_ROUTE_characteristic_search(LibraryKind kind, std::span<const Tag> objects,
                                        const CharxMap& preset, CharxMap& result);
