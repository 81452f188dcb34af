// Selection settings of the whole session, which an application changes while it is entered.
#pragma once

#include "host/system/tag.h"

/// Asked about every object before any other filter is; true accepts it.
using SessionFilter = bool (*)(Tag object);

/// Never null: the session starts with a filter that accepts everything.
SessionFilter SEL_ask_session_filter();
void SEL_set_session_filter(SessionFilter filter);

/// Whether curves that a body hides can be picked.
bool SEL__ask_obscured_wires_toggle();
void SEL__set_obscured_wires_toggle(bool pickable);

/// Whether the hidden edges of a highlighted object are drawn.
enum class HiddenGeometryHighlight { kOff = 0, kOn = 1 };
HiddenGeometryHighlight SEL_ask_hidden_geometry_highlight_mode();
void SEL_set_hidden_geometry_highlight_mode(HiddenGeometryHighlight mode);
