// What the host calls to delete objects in the electrical and logical applications.
#pragma once

#include <span>

#include "host/system/tag.h"
#include "host/undo/undo.h"

/// Deletes the objects, and the weld joints on the components among them. In a 5HX subset it
/// deletes a design element's own objects in place of their occurrences. `mark` is handed on to
/// the update.
void UI_ROUTE_delete_objects(std::span<const Tag> objects, MarkId mark);
