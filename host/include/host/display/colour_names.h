// The host's colour palette: the names that the routing model knows for display colours, and the
// labels that the colour items show.
#pragma once

#include <string>
#include <string_view>

// Display colours from this index on belong to the view, not to the palette.
inline constexpr int kFirstViewColour = 218;

/// The colour of the displayed part's palette nearest to the palette index.
int COLOR_ask_closest_color_in_displayed_part(int index);

/// The palette index of a colour name, whatever its case; -1 for a name that is not known.
int ROUTE_return_color_index(std::string_view name);

// How a colour's label is written.
enum class ColourLabelForm { kFull = 0, kName = 1 };

/// The label of a palette colour: with kName the name alone, with kFull the name and its index.
/// Empty for an index that has no name.
std::string COLOR_ask_color_label(int index, ColourLabelForm form);
