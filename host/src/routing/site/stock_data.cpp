// Stock data from the part library. Stock has no solid here, so anchor and style are only recorded.
#include "host/routing/stock_data.h"

#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/files.h"
#include "host/routing/anchors.h"
#include "routing/model/control_point.h"
#include "routing/model/stock.h"
#include "system/observation.h"

namespace {

bool has_shape(const CharxMap& stock) {
  return stock.contains(charx_title::kPartName) || stock.contains(charx_title::kOutsideDiameter) ||
         ROUTE_DescribesOverstock(stock);
}

Tags copy_anchors(Tag profile, Tag part) {
  Tags copies;
  for (const Tag anchor : RM_cycle_entities_by_type(profile, EntityType::kAnchor)) {
    copies.push_back(
        host::create_anchor(part, host::position_of(anchor), ROUTE_ask_anchor_name(anchor)));
  }
  return copies;
}

}  // namespace

Tag ROUTE_FindStockData(const CharxMap& stock) {
  return host::find_stock_data(CONTEXT_ask_work_part(), stock);
}

Tag ROUTE_RetrieveStockData(const CharxMap& stock, const std::string& anchor, StockStyle style) {
  host::record(formatted("ROUTE_RetrieveStockData(%s, %s, %d)", ROUTE_SetStringDataFromPart(stock),
                         host::in_quotes(anchor), style));
  if (const Tag found = ROUTE_FindStockData(stock)) return found;
  if (!has_shape(stock)) return kNullTag;

  const Tag part = CONTEXT_ask_work_part();
  const std::string profile = ROUTE_FindPartNameInCharx(stock);
  const Tags anchors = profile.empty() ? Tags{} : copy_anchors(PART_load(profile), part);
  const Tag data = host::find_or_create_stock_data(part, stock);
  om::edit<host::StockData>(data)->anchors = anchors;
  return data;
}
