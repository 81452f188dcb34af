// The text of the length reports, and the numbers that label their items in the graphics window.
#include "framework/services/object_selection/length_report_text.h"

#include <numeric>
#include <span>
#include <string>

#include "host/display/labels.h"
#include "host/display/temporary.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/info_text.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"

namespace {

// Builds the text of a length listing and, in the same pass, draws the numbers of its items in the
// graphics window, so that both use one numbering. Objects and lengths are parallel arrays: they
// are sorted together or not at all, and one index then reads both. The report functions only
// return strings. Nothing reaches the listing window until those are handed to
// UI_ROUTE_add_length_report_lines.
constexpr double kNumberSize = 0.125;

void show_number(Tag object, int number) {
  DSS_TEMP_display_text(DSS_ask_label_position(ASSY_get_occ_in_work_occ(object)),
                        std::to_string(number), kNumberSize);
}

// A fitting wears its number on its first body.
Tag label_object_of(Tag fitting) {
  // The first matching solid found lies in the fitting's part, so its occurrence under the shown
  // component is what gets labelled.
  const Tag shown = ASSY_get_occ_in_work_occ(fitting);
  if (const Tag part = OCC_ask_part_of_part_occ_tol(shown)) {
    for (const Tag solid : RM_cycle_entities_by_type(part, EntityType::kSolid)) {
      if (RM_ask_entity_subtype(solid) == kBodySubtype)
        return OCC_establish_occurrence(shown, solid);
    }
  }
  // A fitting without a part, or whose part has no such body, is labelled at its own position.
  return shown;
}

enum class PathItem { kNone, kSegment, kFitting };

// Anything that is neither a segment nor a part occurrence gives kNone, and the path report then
// skips it.
PathItem path_item_of(Tag object) {
  if (KXS::Routing::IsSegment(object)) return PathItem::kSegment;
  return OCC_is_part_occurrence(object) ? PathItem::kFitting : PathItem::kNone;
}

void add_path_item(std::string& text, Tag object, PathItem item, int number, double length,
                   ItemLines items) {
  const bool is_fitting = item == PathItem::kFitting;
  // Interior is a question for segments alone, so a fitting is never asked.
  const bool is_interior = !is_fitting && ES_ROUTE_is_segment_interior(object);
  // The number is drawn before the early return, so a summary labels the items too. An interior
  // segment gets no label but still uses up its number: if the second of three is interior, the
  // window shows 1 and 3.
  if (!is_interior) show_number(is_fitting ? label_object_of(object) : object, number);
  if (items == ItemLines::kLeftOut) return;

  ROUTE_add_info_string(text, is_fitting ? "Fitting" : "Segment", Translate::kYes);
  // The width of four keeps the lengths in line up to item 9999.
  ROUTE_add_info_string(text, formatted("%4d = ", number), Translate::kNo);
  ROUTE_add_info_double(text, length);
  if (is_interior) ROUTE_add_info_string(text, "   (interior)", Translate::kYes);
  ROUTE_add_info_newline(text);
}

void add_stock_line(std::string& text, int number, double length) {
  ROUTE_add_info_string(text, "##15Stock", Translate::kYes);
  ROUTE_add_info_string(text, formatted("%2d", number), Translate::kNo);
  ROUTE_add_info_string(text, "   = ", Translate::kNo);
  ROUTE_add_info_double(text, length);
  ROUTE_add_info_newline(text);
}

void add_stock_item(std::string& text, Tag stock, int number, double length, ItemLines items) {
  if (items == ItemLines::kWritten) add_stock_line(text, number, length);
  const std::span<const Tag> bodies = KXS::Routing::CommonStockUtils::StockBodiesInPlace(stock);
  // A stock with no body or with several gets no label, though its number in the text still
  // counts.
  if (bodies.size() == 1) show_number(bodies.front(), number);
}

std::string total_text(std::string_view label, double total) {
  std::string text;
  ROUTE_add_info_newline(text);
  ROUTE_add_info_string(text, label, Translate::kYes);
  ROUTE_add_info_string(text, " = ", Translate::kNo);
  ROUTE_add_info_double(text, total);
  ROUTE_add_info_newline(text);
  ROUTE_add_info_delimiter(text);
  ROUTE_add_info_newline(text);
  return text;
}

// A length stated as a characteristic wins; the computed one is used only where none is stated.
double length_of_stock(Tag stock) {
  const auto stated = KXS::Routing::AttributesManager::GetAttribute(stock, charx_title::kLength);
  return stated ? stated->GetReal() : ROUTE_compute_stock_length(stock);
}

}  // namespace

LengthListing UI_ROUTE_report_path_lengths(Tags objects, bool ordered, ItemLines items) {
  // Computed before any sorting, while lengths[i] belongs to objects[i]. The objects came by
  // value, so sorting leaves the caller's list alone.
  PathLength path = ROUTE_compute_path_length(objects);
  if (!ordered) ROUTE_sort_lengths(objects, path.lengths);

  LengthListing listing;
  int count = 0;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const PathItem item = path_item_of(objects[i]);
    if (item != PathItem::kNone) {
      // Counts only what is listed, so the numbers have no gaps: a segment, a skipped object and a
      // fitting get 1 and 2. The length is still read at i, not at the count.
      add_path_item(listing.lines, objects[i], item, ++count, path.lengths[i], items);
    }
  }
  // With nothing counted the total stays empty, and together with the empty lines this keeps the
  // writer silent.
  if (count > 0) listing.total = total_text("Total Path Length", path.total);
  return listing;
}

// An error is reported here, and leaves nothing to list.
LengthListing UI_ROUTE_report_stock_lengths(Tags stocks, bool ordered, ItemLines items) try {
  std::vector<double> lengths;
  lengths.reserve(stocks.size());
  // All lengths are gathered before the first number is drawn, so a stock whose length cannot be
  // had stops the report with no labels in the window.
  for (const Tag stock : stocks) lengths.push_back(length_of_stock(stock));
  const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
  if (!ordered) ROUTE_sort_lengths(stocks, lengths);

  LengthListing listing{.total = total_text("Total Stock Length", total)};
  for (int i = 0; i < std::ssize(stocks); ++i) {
    add_stock_item(listing.lines, stocks[i], i + 1, lengths[i], items);
  }
  return listing;
} catch (const std::exception& error) {
  const KXS::Error::Severe severe = KXS::Error::Severe::Convert(error);
  // Errors marked for rethrowing go on to the caller. The others end here, and the empty listing
  // they give makes the writer print no heading.
  if (severe.ShouldRethrow()) severe.Rethrow();
  severe.Report();
  return {};
}

void UI_ROUTE_add_length_report_lines(std::string_view header, std::string_view lines,
                                      std::string_view total) {
  if (lines.empty() && total.empty()) return;
  std::string heading;
  ROUTE_add_info_header(heading, header);
  // In a summary the lines are empty, so the heading is followed directly by the total.
  for (const std::string_view text : {std::string_view{heading}, lines, total}) {
    if (!text.empty()) listUIaddLine(text);
  }
}
