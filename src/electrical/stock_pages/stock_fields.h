// What the wire and cable pages share: the texts of their numeric fields, the pairing of a colour
// name with a display colour, and the labels that the connection list's display format gives.
#pragma once

#include <string>
#include <string_view>

#include "electrical/connection_record.h"

/// The number as the page shows it.
std::string stock_number_text(double value);  // "%.6f"
std::string gauge_text(double value);         // "%f"

/// Keeps `value` unless the text passes the numeric check.
void store_checked(const std::string& text, double& value);
/// Keeps `value` unless the text passes the numeric check; the text is stored as typed.
void store_checked_text(const std::string& text, std::string& value);

/// A colour name that the routing model knows sets the display colour.
void display_colour_from_name(const std::string& name, int& display_color);
/// A display colour of the palette writes its name, or empties it for a name that is not plain
/// ASCII; the view's own colours leave the name alone.
void name_from_display_colour(int display_color, std::string& name);

/// The column title of the connection list for the field, or the default label.
std::string connection_list_label(std::string_view field, std::string_view default_label);
