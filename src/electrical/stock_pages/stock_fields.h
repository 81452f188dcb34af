// What the wire and cable pages share: the texts of their numeric fields, the pairing of a colour
// name with a display colour, and the labels that the connection list's display format gives.
#pragma once

#include <string>
#include <string_view>

#include "electrical/connection_record.h"
#include "host/routing/electrical/configuration.h"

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

/// The column titles of the connection list's display format, read once for all the labels of a
/// page.
class ConnectionListLabels {
 public:
  ConnectionListLabels();
  /// The column title of the field, or the default label.
  std::string operator()(std::string_view field, std::string_view default_label) const;

 private:
  RLIST_fmt_flds columns_;
};
