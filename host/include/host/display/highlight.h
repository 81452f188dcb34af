// Highlighting: the set of objects that the graphics window shows in the highlight colour.
#pragma once

#include "host/system/guard.h"
#include "host/system/tag.h"

void DSS_HILT_highlight_object(Tag object);
void DSS_HILT_unhighlight_object(Tag object);
/// Takes the highlight off every object.
void DSS_ATTN_clear_all();

/// Highlights in the work view alone, until the object is next regenerated.
void DSS_HILT_hilight_in_display(Tag object);

/// `component` is an instance or a part occurrence.
void OCC_highlight_component(Tag component, bool on);

enum class Colour { kSystem, kPreselection };
Colour DSS_HILT_ask_pre_sel_color();

// Between these two the display is not updated for each change, but once at the end. They nest.
void DSS_ATTR_begin_series_of_changes();
void DSS_ATTR_end_series_of_changes();

class [[nodiscard]] DisplaySeries : Guard {
 public:
  DisplaySeries() { DSS_ATTR_begin_series_of_changes(); }
  ~DisplaySeries() { DSS_ATTR_end_series_of_changes(); }
};
