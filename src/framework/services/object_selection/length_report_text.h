// The text of the Path Length and Stock Length reports, which the routing object selection dialog
// writes to the listing window.
#pragma once

#include <string>
#include <string_view>

#include "host/system/tag.h"

struct LengthListing {
  std::string lines;  // one for each item, numbered from 1
  std::string total;
};

// Whether a listing spells out its items, or only numbers them and gives the total.
enum class ItemLines { kWritten, kLeftOut };

// Both also number the items in the graphics window. What is not `ordered` is sorted by length.
LengthListing UI_ROUTE_report_path_lengths(Tags objects, bool ordered,
                                           ItemLines items = ItemLines::kWritten);
LengthListing UI_ROUTE_report_stock_lengths(Tags stocks, bool ordered,
                                            ItemLines items = ItemLines::kWritten);

// Writes nothing when there are neither lines nor a total.
void UI_ROUTE_add_length_report_lines(std::string_view header, std::string_view lines,
                                      std::string_view total);
