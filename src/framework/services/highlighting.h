// Highlighting routing objects, for callers inside the library.
#pragma once

#include <span>

#include "host/system/tag.h"
#include "lumvar/highlighting.h"

enum class Highlight { kOff, kOn };
enum class HighlightMapping { kAsGiven, kIntoWorkOccurrence };

// Repaints once for all. Null tags and objects that cannot be shown are passed over.
void UI_ROUTE_highlight_objects(std::span<const Tag> objects, Highlight highlight,
                                HighlightMapping mapping = HighlightMapping::kAsGiven);

// For objects of the work part, or as they are shown: through the work occurrence.
inline void highlight_as_shown(std::span<const Tag> objects) {
  UI_ROUTE_highlight_objects(objects, Highlight::kOn, HighlightMapping::kIntoWorkOccurrence);
}
inline void unhighlight_as_shown(std::span<const Tag> objects) {
  UI_ROUTE_highlight_objects(objects, Highlight::kOff, HighlightMapping::kIntoWorkOccurrence);
}
