// The part commands that the host and sibling libraries call.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

/// Warns that control points which define overstock are about to be simplified; the user may
/// suppress the warning by its id.
LUMVAR_API void UI_ROUTE_simplify_deletes_overstock_message(const char* id, const char* title);

/// Gives the stocks another stock definition that the user chooses in Characteristic Search. The
/// first stock decides what the search offers. The array stays the caller's.
LUMVAR_API void UI_ROUTE_replace_stock(int count, const Tag* stocks);
