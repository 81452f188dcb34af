/*
 * Gives wires a new gauge and routes them again along the way they had, and predicts how many
 * stock component parts a conversion would create over an assembly. The first prepares the
 * navigator's rows once, then changes, updates and redraws the wires in each run, with the changes
 * undone. The second walks the parts from the work part down, printing as it goes, and keeps the
 * total and the component parts for the closing lines.
 */
#include "stock_floors.h"

#include <optional>
#include <unordered_set>

#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/part_manager.h"
#include "host/routing/preferences.h"
#include "host/routing/stock.h"
#include "host/routing/stock_components.h"
#include "host/system/text.h"
#include "host/ui/listing_device.h"
#include "navigator_floors.h"

namespace bench {
namespace {

namespace electrical = KXS::Routing::Electrical;
namespace attributes = KXS::Routing::AttributesManager;
namespace conversion = KXS::Routing::StockAsComponentHandler;

void list_switch(std::string_view label, bool on) {
  base_ListWin_OutputString(label, on ? "##13ON" : "##13OFF");
}

}  // namespace

Work gauge_assigned(const Tags& wires, double gauge) {
  // The wires' rows are selected, as the case selects them before it starts.
  auto rows = expanded_tree(ConnectionTree::Keep::kRows);
  for (const Tag wire : wires) rows->tree().Select(rows->row_of(wire), true);
  return undone([rows, wires, gauge] {
    for (const Tag wire : wires) {
      // Routing a wire again clears the navigator's selection first.
      rows->tree().Select(rows->row_of(wire), false);
      // The size is read, changed and written back whole, so its other fields keep their values.
      electrical::StockSize size = electrical::AskStockSize(wire);
      size.gauge = gauge;
      electrical::SetStockSize(wire, size);
      // The stock page writes the wire's class too, Regular where it had none, as a
      // characteristic of the wire.
      const std::optional<CharxValue> wire_class = attributes::GetAttribute(wire, "class");
      attributes::SetAttribute(wire, "class", wire_class.value_or(CharxValue{0}));
      // Routed anew along the way it had, at component level as the model's wires are: a gauge
      // does not move a wire.
      const Tags route = electrical::AskRouteSegments(wire);
      electrical::RouteAlongSegments(wire, electrical::RouteLevel::kComponent, route,
                                     electrical::kRoutedAutomatically);
      ELEC_update_stock(wire, true);
    }
    // One update serves all the wires, and the cells are written after it so that they show the
    // updated state.
    ROUTE_perform_update();
    for (const Tag wire : wires) rows->show_cells(wire);
  });
}

Work conversion_predicted(int) {
  return [] {
    const ListingDevice listing;
    base_ListWin_OutputLine("Convert Stock Prediction");
    base_ListWin_OutputString("Stock Component Folder", ROUTE_ask_prefs_stock_folder());
    list_switch("Convert Space Reservations", false);
    list_switch("Convert Subcomponents", true);
    list_switch("Create Permanent Stock", false);

    // Parents first, each part once; a stock component part is listed, not walked.
    int total = 0;
    Tags stock_components;
    std::unordered_set<Tag> seen;
    // A stack walked depth first: children are pushed in reverse, so for children A, B, C the next
    // part popped is A.
    for (Tags waiting{CONTEXT_ask_work_part()}; !waiting.empty();) {
      const Tag part = waiting.back();
      waiting.pop_back();
      // A part used in several places can wait on the stack more than once; only its first visit
      // goes on.
      if (!seen.insert(part).second) continue;
      const int predicted = conversion::PredictStockConversionToComponentMode(
          part, conversion::SpaceReservationSACMode::kLeave);
      const Tags children = OCC_ask_part_children_distinct(part);
      for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!ROUTE_is_stock_component_part(*child)) waiting.push_back(*child);
      }
      // Comes after the children are pushed, so a part with nothing to convert is left out of the
      // listing but its children are still visited.
      if (predicted == 0) continue;
      base_ListWin_OutputSep();
      base_ListWin_OutputString("Part converted", PART_ask_filename_of_part(part));
      base_ListWin_OutputPrintf("Will create %d Stock Component Parts.", predicted);
      base_ListWin_OutputPrintf("Assembly will have %d instances of Stock Components.", predicted);
      // Parts predicting 3 and 2 give 5, which is written both as the temporary parts and as the
      // number of parts.
      total += predicted;
      for (const Tag child : children) {
        if (ROUTE_is_stock_component_part(child)) stock_components.push_back(child);
      }
    }
    base_ListWin_OutputSep();
    base_ListWin_OutputLine("Totals:");
    base_ListWin_OutputString("Temporary Stock Component Parts", formatted("%d", total));
    base_ListWin_OutputString("Permanent Stock Component Parts", "unknown");
    base_ListWin_OutputString("Number of Parts", formatted("%d", total));
    base_ListWin_OutputSep();
    // Two passes put the permanent parts first and the rest after, each in the order found.
    for (const bool permanent : {true, false}) {
      for (const Tag part : stock_components) {
        if (ROUTE_stock_is_component_permanent(part) == permanent) {
          base_ListWin_OutputLine(PART_ask_filename_of_part(part));
        }
      }
    }
  };
}

}  // namespace bench
