/*
 * Puts stock on segments and creates, fills and clears out the stock data behind it. AddStock
 * finds or creates data by its characteristics, while CreateStockData makes new data from the
 * definition objects that are still free. Most methods note their call in the journal before they
 * act.
 */
#include "host/journal/stock.h"

#include "host/routing/characteristics.h"
#include "host/routing/offset_points.h"
#include "host/routing/preferences.h"
#include "host/routing/stock.h"
#include "host/routing/stock_data.h"
#include "journal/call_text.h"
#include "routing/model/control_point.h"
#include "routing/model/qualification.h"
#include "routing/model/stock.h"
#include "system/settings.h"

namespace VQOpen::Routing {
namespace {

// Objects that some stock data already refers to are dropped, so new data does not take over
// another's cross sections or anchors.
template <class T>
Tags without_stock_data(Tag part) {
  Tags objects = om::objects_in<T>(part);
  std::erase_if(objects,
                [](Tag object) { return !om::referrers<host::StockData>(object).empty(); });
  return objects;
}

}  // namespace

void StockCollection::Refresh(Tag part) const {
  note(host::journal_call("Refresh", part));
  ROUTE_perform_update();
}

void StockCollection::SetSourceObject(Tag object) const {
  note(host::journal_call("SetSourceObject", object));
}

StockStyle StockCollection::GetStockStyle() const { return ROUTE_ask_prefs_stock_style(); }

ErrorCode StockCollection::AddStock(Tag segment, const CharacteristicList& entry,
                                    const CharacteristicList& applied, StockStyle style,
                                    std::string_view tile) const {
  note(host::journal_call("AddStock", segment, style, tile));
  // A scripted failure returns before any data is created or assigned, so the segment is left as
  // it was.
  if (const ErrorCode error = host::scripted_failure("AddStock"); error != ErrorCode::kOk)
    return error;
  // The entry characteristics choose the stock data; the applied ones are set as attributes on
  // what assign_stock returns.
  const Tag data =
      host::find_or_create_stock_data(om::read(segment).part(), entry.GetCharacteristics());
  KXS::Routing::AttributesManager::SetAttribute(host::assign_stock(segment, data),
                                                applied.GetCharacteristics());
  // How far an offset point stands off may depend on the stock that runs through it.
  constexpr int kLevelsToPoints = 2;
  for (const Tag parent : SO_ask_parents(segment, kLevelsToPoints)) {
    if (POINT_is_route_offset(parent)) UPDATE_log_entity_to_update(parent);
  }
  return ErrorCode::kOk;
}

void StockDataCollection::DeleteUnused(Tag part) const {
  note(host::journal_call("DeleteUnused", part));
  ROUTE_remove_unused_stock_data(part);
}

// The new data takes every free cross section and anchor in the part, so those meant for it must
// exist before the call. A scripted failure gives a null tag.
Tag StockDataCollection::CreateStockData(Tag part) const {
  note(host::journal_call("CreateStockData", part));
  if (host::scripted_failure("create-stock-data") != ErrorCode::kOk) return kNullTag;
  host::StockData data;
  data.cross_sections = without_stock_data<host::CrossSection>(part);
  data.anchors = without_stock_data<host::Anchor>(part);
  return om::create(part, data);
}

// Replaces the whole list. Its order matters, since MapObject pairs the cross sections of two
// stock data by position.
void StockData::SetCrossSections(Tag stock_data, const Tags& cross_sections) const {
  note(host::journal_call("SetCrossSections", stock_data, cross_sections));
  om::edit<host::StockData>(stock_data)->cross_sections = cross_sections;
}

void StockData::SetAnchors(Tag stock_data, const Tags& anchors) const {
  note(host::journal_call("SetAnchors", stock_data, anchors));
  om::edit<host::StockData>(stock_data)->anchors = anchors;
}

}  // namespace VQOpen::Routing
