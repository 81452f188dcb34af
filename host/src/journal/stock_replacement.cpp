// The journaled calls by which a stock takes another stock definition.
#include <algorithm>

#include "host/geometry/update.h"
#include "host/journal/stock.h"
#include "host/routing/anchors.h"
#include "host/routing/design_rules.h"
#include "host/routing/preferences.h"
#include "host/routing/stock_data.h"
#include "journal/call_text.h"
#include "routing/model/stock.h"
#include "system/observation.h"
#include "system/settings.h"

namespace VQOpen::Routing {
namespace {

// Fitting overstock has no definition objects of its own.
const host::Stock* stock_along_segments(Tag stock) { return om::find<host::Stock>(stock); }

// Shared by FindStockData and Apply. Anchor and style come from the preferences, so the same
// characteristics may find other data once those change. A scripted failure looks like finding
// nothing.
Tag stock_data_for(const CharacteristicList& list) {
  if (host::scripted_failure("FindStockData") != ErrorCode::kOk) return kNullTag;
  return ROUTE_RetrieveStockData(list.GetCharacteristics(), ROUTE_ask_prefs_stock_anchor(),
                                 ROUTE_ask_prefs_stock_style());
}

}  // namespace

// Reads the common base, so it serves stock along segments and fitting overstock alike.
Tag Stock::GetStockData(Tag stock) const { return om::read<host::CommonStock>(stock).data; }

// Changes only the reference to the data and logs the stock for update. The anchor and cross
// section that the stock holds stay as they are until the two setters below replace them.
void Stock::SetStockData(Tag stock, Tag stock_data) const {
  note(host::journal_call("SetStockData", stock, stock_data));
  om::edit<host::CommonStock>(stock)->data = stock_data;
  UPDATE_log_entity_to_update(stock);
}

// Null for fitting overstock, as well as for stock whose anchor is not set.
Tag Stock::GetNamedDefinitionObject(Tag stock) const {
  const host::Stock* along = stock_along_segments(stock);
  return along ? along->anchor : kNullTag;
}

void Stock::SetNamedDefinitionObject(Tag stock, Tag anchor) const {
  note(host::journal_call("SetNamedDefinitionObject", stock, anchor));
  // For fitting overstock the call is noted in the journal but changes nothing.
  if (stock_along_segments(stock)) om::edit<host::Stock>(stock)->anchor = anchor;
}

Tag Stock::GetMappedDefinitionObject(Tag stock) const {
  const host::Stock* along = stock_along_segments(stock);
  return along ? along->cross_section : kNullTag;
}

void Stock::SetMappedDefinitionObject(Tag stock, Tag cross_section) const {
  note(host::journal_call("SetMappedDefinitionObject", stock, cross_section));
  if (stock_along_segments(stock)) om::edit<host::Stock>(stock)->cross_section = cross_section;
}

void Stock::RebuildBodies(Tag stock, bool keep_style) const {
  note(host::journal_call("RebuildBodies", stock, keep_style));
  // Stock has no solid here; its bodies are only named.
  host::record(host::call_text("rebuild bodies", stock));
  UPDATE_log_entity_to_update(stock);
}

void Stock::LogForCheck(Tag stock) const {
  note(host::journal_call("LogForCheck", stock));
  KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(stock);
}

Tag StockDataCollection::FindStockData(Tag part, const CharacteristicList& list) const {
  note(host::journal_call("FindStockData", part));
  return stock_data_for(list);
}

// Gives the first anchor of the stock data with this name. When none has it, the object passed in
// comes back, so the caller keeps what it had.
Tag StockData::FindObjectByName(Tag stock_data, const std::string& name, Tag object) const {
  note(host::journal_call("FindObjectByName", stock_data, std::string_view{name}, object));
  const Tags& anchors = om::read<host::StockData>(stock_data).anchors;
  const auto found = std::ranges::find(anchors, name, ROUTE_ask_anchor_name);
  return found != anchors.end() ? *found : object;
}

// Finds the counterpart of a cross section by its place in the list. If the old data holds A and B
// and the new data C and D, B is at position 1 and maps to D.
Tag StockData::MapObject(Tag stock_data, Tag object) const {
  note(host::journal_call("MapObject", stock_data, object));
  if (object == kNullTag) return kNullTag;
  const Tags& wanted = om::read<host::StockData>(stock_data).cross_sections;
  for (const Tag old_data : ROUTE_ask_stock_data_using(object)) {
    const Tags& own = om::read<host::StockData>(old_data).cross_sections;
    const auto at = std::ranges::find(own, object) - own.begin();
    // When the new list is too short for that position, the next stock data using the object is
    // tried, and null is the answer once none is left.
    if (at < std::ssize(wanted)) return wanted[static_cast<std::size_t>(at)];
  }
  return kNullTag;
}

void OverstockApplicationCollection::Apply(Tag part, const CharacteristicList& list,
                                           Tag overstock) const {
  note(host::journal_call("Apply", part, overstock));
  // When no data is found, the overstock keeps what it has, is not logged for update, and no error
  // is raised.
  if (const Tag data = stock_data_for(list)) {
    om::edit<host::CommonStock>(overstock)->data = data;
    UPDATE_log_entity_to_update(overstock);
  }
}

}  // namespace VQOpen::Routing
