// What the graphics window would show, for the console to read.
#pragma once

#include <string>
#include <vector>

#include "host/system/tag.h"

namespace host {

/// The live ones, in order of creation.
Tags highlighted_objects();
/// A line for each temporary drawing, oldest first.
std::vector<std::string> temporary_drawings();

// Since the last taking.
Tags take_redrawn_objects();
int take_repaint_count();

/// Repaints now, or at the end of the series or the suppression that is under way.
void display_changed();
/// Takes away a highlight that was only drawn: that of one object, or with the null tag all.
void wipe_drawn_highlight(Tag object);

/// Blanks or unblanks the object and redraws it, telling nobody.
void set_blanked(Tag object, bool blanked);

}  // namespace host
