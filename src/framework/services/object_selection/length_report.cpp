// Decides which of the selected objects a length report lists, and in what order.
#include "framework/services/object_selection/length_report.h"

#include <algorithm>
#include <span>
#include <utility>

#include "framework/services/highlighting.h"
#include "framework/services/object_selection/length_report_text.h"
#include "framework/services/object_selection/tracked_selection.h"
#include "framework/services/object_selection/wanted_stock.h"
#include "framework/services/tag_lists.h"
#include "host/display/redraw.h"
#include "host/part/entity_types.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"

namespace {

using KXS::Routing::IsSegment;

// The summary leaves out the line of each item, so it is not made.
ItemLines item_lines_in(ReportMode mode) {
  return mode == ReportMode::kDetail ? ItemLines::kWritten : ItemLines::kLeftOut;
}

void write(std::string_view header, const LengthListing& listing) {
  UI_ROUTE_add_length_report_lines(header, listing.lines, listing.total);
}

void report_path(const Tags& selected, const std::optional<Tags>& ordered, ReportMode mode) {
  if (ordered && ordered->empty()) return;
  write("Path Length Report",
        UI_ROUTE_report_path_lengths(ordered.value_or(selected), ordered.has_value(),
                                     item_lines_in(mode)));
}

// The stock that a report lists of `objects`, in their order and each once: a selected stock, and
// the stock of a selected segment that is not interior to it; only the wanted. With
// `on_segments`, also all stock of the segments, each once.
Tags listed_stocks_of(const Tags& objects, const ROUTE_sel_opt_s& options,
                      Tags* on_segments = nullptr) {
  Tags listed;
  for (const Tag object : objects) {
    // Only a segment has stock of its own.
    const std::span<const Tag> on_segment = ROUTE_segment_stocks_in_place(object);
    if (on_segment.empty() && RM_ask_entity_type(object) == EntityType::kStock) {
      listed.push_back(object);
    }
    for (const Tag stock : on_segment) {
      if (!ROUTE_is_stock_interior(stock, object)) listed.push_back(stock);
      if (on_segments) on_segments->push_back(stock);
    }
  }
  if (on_segments) *on_segments = first_of_each(std::move(*on_segments));
  Tags stocks = first_of_each(std::move(listed));
  const WantedStock wanted{options};
  std::erase_if(stocks, [&](Tag stock) { return !wanted.contains(stock); });
  return stocks;
}

// Answers the stock of the selected segments.
Tags report_stock(const Tags& selected, const std::optional<Tags>& ordered,
                  const ROUTE_sel_opt_s& options, ReportMode mode) {
  const bool in_order =
      ordered && !ordered->empty() &&
      std::ranges::count_if(*ordered, IsSegment) == std::ranges::count_if(selected, IsSegment);
  Tags on_segments;
  const Tags of_selected = listed_stocks_of(selected, options, &on_segments);
  const Tags stocks = in_order ? listed_stocks_of(*ordered, options) : of_selected;
  if (!stocks.empty()) {
    write("Stock Length Report",
          UI_ROUTE_report_stock_lengths(stocks, in_order, item_lines_in(mode)));
  }
  return on_segments;
}

}  // namespace

void write_length_report(TrackedSelection& selection, Scope scope, const ROUTE_sel_opt_s& options,
                         ReportMode mode, const std::optional<PathEnds>& ends) {
  DSS_refresh_display();
  Tags objects = selection.collect(scope);
  for (Tag& object : objects) {
    if (OCC_is_instance(object)) object = ROUTE_ask_part_occ_of_instance(object);
  }
  const bool is_lone_component = objects.size() == 1 && OCC_is_part_occurrence(objects.front());
  if (objects.empty() || is_lone_component) return;

  std::optional<Tags> ordered;
  if (ends) {
    ordered = ROUTE_order_path(objects, ROUTE_ask_object_in_work(ends->start),
                               ROUTE_ask_object_in_work(ends->end));
  }
  Tags stock;
  if (options.operation == SelectionOperation::kPathLength) {
    report_path(objects, ordered, mode);
    stock = stock_on_segments(objects);
  } else {
    stock = report_stock(objects, ordered, options, mode);
  }
  unhighlight_as_shown(stock);
}
