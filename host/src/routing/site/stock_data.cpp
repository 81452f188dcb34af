// Stock data from the part library. Stock has no solid here, so anchor and style are only recorded.
#include "host/routing/stock_data.h"

#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/files.h"
#include "host/routing/anchors.h"
#include "host/routing/part_manager.h"
#include "routing/model/control_point.h"
#include "routing/model/stock.h"
#include "system/observation.h"

namespace {

// Enough to create stock data from: a part name, an outside diameter, or a description of
// overstock. Any one of them will do.
bool has_shape(const CharxMap& stock) {
  return stock.contains(charx_title::kPartName) || stock.contains(charx_title::kOutsideDiameter) ||
         ROUTE_DescribesOverstock(stock);
}

// The new anchors belong to `part` and take over only position and name, so they do not refer back
// to the profile.
Tags copy_anchors(Tag profile, Tag part) {
  Tags copies;
  for (const Tag anchor : RM_cycle_entities_by_type(profile, EntityType::kAnchor)) {
    copies.push_back(
        host::create_anchor(part, host::position_of(anchor), ROUTE_ask_anchor_name(anchor)));
  }
  return copies;
}

// ROUTE_remove_unused_stock_data does nothing in parts of these three types, so stock data there
// stays even when no stock uses it.
bool defines_stock(Tag part) {
  using enum RoutePartType;
  const RoutePartType type =
      KXS::Routing::PartManager::GetPartType(KXS::Routing::GetPartManager(part));
  return type == kStock || type == kOverstock || type == kFiller;
}

}  // namespace

Tag ROUTE_FindStockData(const CharxMap& stock) {
  return host::find_stock_data(CONTEXT_ask_work_part(), stock);
}

Tag ROUTE_RetrieveStockData(const CharxMap& stock, const std::string& anchor, StockStyle style) {
  host::record(formatted("ROUTE_RetrieveStockData(%s, %s, %d)", ROUTE_SetStringDataFromPart(stock),
                         host::in_quotes(anchor), style));
  // Data that exists already is returned before the shape is looked at and without copying anchors
  // again. Anchor and style play no part in the search, so calls that differ only in these get the
  // same data.
  if (const Tag found = ROUTE_FindStockData(stock)) return found;
  if (!has_shape(stock)) return kNullTag;

  const Tag part = CONTEXT_ask_work_part();
  const std::string profile = ROUTE_FindPartNameInCharx(stock);
  // Stock without a profile part, such as one known only by its outside diameter, gets an empty
  // list of anchors.
  const Tags anchors = profile.empty() ? Tags{} : copy_anchors(PART_load(profile), part);
  const Tag data = host::find_or_create_stock_data(part, stock);
  om::edit<host::StockData>(data)->anchors = anchors;
  return data;
}

Tags ROUTE_ask_stock_data_using(Tag object) { return host::users_of<host::StockData>(object); }

bool ROUTE_is_stock_data_in_use(Tag stock_data) {
  return !host::users_of<host::CommonStock>(stock_data).empty();
}

void ROUTE_remove_unused_stock_data(Tag part) {
  if (defines_stock(part)) return;
  // The data of the preferred stock is kept even when nothing uses it yet.
  const Tag preferred = host::find_stock_data(part, ROUTE_AskPrefsStock().entry);
  for (const Tag data : om::objects_in<host::StockData>(part)) {
    const auto& stock_data = om::read<host::StockData>(data);
    const bool is_needed =
        data == preferred || !stock_data.cross_sections.empty() || ROUTE_is_stock_data_in_use(data);
    if (is_needed) continue;
    // The anchors go first because their list lives in the data. The call gets a copy of the list,
    // so destroying an anchor cannot alter what is being walked.
    om::destroy(Tags{stock_data.anchors});
    om::destroy(data);
  }
}
