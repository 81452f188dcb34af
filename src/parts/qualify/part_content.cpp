// Finds what a part is qualified with, and hides, shows and deletes its cross sections.
#include "parts/qualify/part_content.h"

#include <algorithm>

#include "framework/services/model_update.h"
#include "host/geometry/update.h"
#include "host/journal/qualification.h"
#include "host/journal/stock.h"
#include "host/part/context.h"
#include "host/routing/anchors.h"
#include "host/routing/stock.h"
#include "host/routing/stock_data.h"

namespace {

using VQOpen::Routing::CrossSection;

// Answers what a part holds that qualifies it, and keeps the curves and stock data of cross
// sections in step when these are hidden, shown or deleted. A deletion takes the cross section out
// of its stock data, shows its curves, empties its curve list and only then deletes it. Since that
// cuts the links to the stock data, delete_cross_sections_with_stock_data has to collect the stock
// data that goes too before it deletes the first cross section.
void route_qualify_show_cs_curves(Tag cross_section) {
  std::ranges::for_each(journaled<CrossSection>().GetCurves(cross_section),
                        KXS::Routing::Routing_UncondemnUnblankEntity);
}

// The stock data all of whose cross sections are among these.
TagSet route_qualify_collect_cs_stock_data(const Tags& cross_sections) {
  const auto is_given = [&](Tag section) {
    return std::ranges::count(cross_sections, section) > 0;
  };
  TagSet collected;
  for (const Tag section : cross_sections) {
    for (const Tag data : ES_ROUTE_ask_cross_stock_data(section)) {
      // Stock data with the cross sections A and B is collected for {A, B}, but not for {A} alone,
      // because B still needs it.
      if (std::ranges::all_of(ES_ROUTE_ask_stock_data_cross(data), is_given))
        collected.insert(data);
    }
  }
  return collected;
}

}  // namespace

Tags built_in_paths_of(Tag part) {
  Tags paths = RM_cycle_entities_by_type(part, EntityType::kPath);
  std::erase_if(paths, [](Tag path) { return RM_ask_entity_subtype(path) != kBuiltInPathSubtype; });
  return paths;
}

bool route_qualify_is_free_cs_or_anchor(Tag object) {
  // Tested first, so that a dead object answers false before its type or its stock data is asked
  // for.
  if (!RM_ask_alive_state(object)) return false;
  if (RM_ask_entity_type(object) != EntityType::kCrossSection &&
      !KXS::Routing::IsPartAnchor(object)) {
    return false;
  }
  // An object without stock data is free as well, since the test holds for an empty list. A single
  // stock data that has stocks is enough to answer false.
  return std::ranges::all_of(ROUTE_ask_stock_data_using(object),
                             [](Tag data) { return ES_ROUTE_ask_stock_data_stocks(data).empty(); });
}

void route_qualify_hide_cs_curves(Tag cross_section) {
  std::ranges::for_each(journaled<CrossSection>().GetCurves(cross_section),
                        KXS::Routing::Routing_CondemnBlankEntity);
}

void route_qualify_show_all_cs_curves() {
  std::ranges::for_each(
      ES_cycle_entities_by_type(CONTEXT_ask_work_part(), EntityType::kCrossSection),
      route_qualify_show_cs_curves);
}

void route_qualify_delete_cross_section(Tag cross_section) {
  for (const Tag data : ES_ROUTE_ask_cross_stock_data(cross_section)) {
    Tags others = ES_ROUTE_ask_stock_data_cross(data);
    // The list may become empty here. The stock data then stays, without cross sections, unless
    // the caller deletes it.
    std::erase(others, cross_section);
    journaled<VQOpen::Routing::StockData>().SetCrossSections(data, others);
  }
  // Has to come before the curve list is emptied, because the curves to show are read from the
  // cross section.
  route_qualify_show_cs_curves(cross_section);
  journaled<CrossSection>().SetCurves(cross_section, {});
  delete_and_update(cross_section);
}

void delete_cross_sections_with_stock_data(const Tags& cross_sections) {
  const TagSet stock_data = route_qualify_collect_cs_stock_data(cross_sections);
  std::ranges::for_each(cross_sections, route_qualify_delete_cross_section);
  std::ranges::for_each(stock_data, UPDATE_log_entity_to_delete);
  UPDATE_do_delete_no_update();
}
