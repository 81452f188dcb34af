// The fields that the stock pages share.
#include "electrical/stock_pages/stock_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>

#include "host/display/colour_names.h"
#include "host/system/text.h"

// Converts between stored stock values and what a page shows. Numbers go out in fixed notation
// with six decimals, so 0.5 becomes "0.500000"; typed text comes back through the length check. A
// colour name and a display colour can each update the other, and column titles are looked up in a
// copy of the list format taken at construction.
std::string stock_number_text(double value) {
  constexpr int kDecimals = 6;
  // The largest double has 309 digits before the point: with a sign, the point and the decimals,
  // this holds any.
  constexpr std::size_t kLongestText =
      std::numeric_limits<double>::max_exponent10 + 1 + 2 + kDecimals;
  std::array<char, kLongestText> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::fixed, kDecimals);
  return {digits.data(), written.ptr};
}
std::string gauge_text(double value) { return stock_number_text(value); }

void store_checked(const std::string& text, double& value) {
  // Rejected text is dropped without a message, and the old number stays.
  if (const auto checked = route_conn_wiz_check_length_text(text)) value = *checked;
}

void store_checked_text(const std::string& text, std::string& value) {
  if (route_conn_wiz_check_length_text(text)) value = text;
}

void display_colour_from_name(const std::string& name, int& display_color) {
  // A negative index means that the name is unknown.
  if (const int index = ROUTE_return_color_index(name); index >= 0) display_color = index;
}

void name_from_display_colour(int display_color, std::string& name) {
  if (display_color >= kFirstViewColour) return;
  const std::string label = COLOR_ask_color_label(display_color, ColourLabelForm::kName);
  // One byte of 0x80 or above empties the whole name; an empty label counts as plain.
  const bool plain =
      std::ranges::all_of(label, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  name = plain ? label : "";
}

ConnectionListLabels::ConnectionListLabels()
    : columns_{ELEC_get_list_display_orders(KXS::Routing::Electrical::ListType::kConnections)} {}

std::string ConnectionListLabels::operator()(std::string_view field,
                                             std::string_view default_label) const {
  for (const RLIST_fmt_fld& column : columns_) {
    // The first column with this name wins, even if its title is empty.
    if (column.name == field) return column.title;
  }
  return std::string{default_label};
}
