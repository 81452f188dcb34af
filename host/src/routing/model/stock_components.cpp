// Converting stock to components. The bodies stay with the stock; the component stands for them.
#include "host/routing/stock_components.h"

#include "host/part/assembly.h"
#include "host/part/files.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/preferences.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "routing/model/part_manager.h"
#include "routing/model/stock.h"

// Gives stock of a part a component each: a new part is made, added to the given part, and stored
// on the stock as its component. The predicted count and the conversion use the same filter, so
// they agree as long as the part does not change in between. Whether a component is permanent is
// kept as a flag on the part manager of its new part.
bool ROUTE_stock_is_component_permanent(Tag part) {
  return host::has_flag(KXS::Routing::GetPartManager(part), host::Flag::kPermanent);
}

void ROUTE_stock_sync_component_attrs(Tag stock) {
  if (const Tag component = KXS::Routing::GetSlaveComponent(stock)) {
    KXS::Routing::AttributesManager::SetAttribute(component, ROUTE_AskAllCharx(stock));
  }
}

namespace KXS::Routing::StockAsComponentHandler {
namespace {

Tags unconverted_stocks(Tag part, SpaceReservationSACMode reservations) {
  Tags stocks = om::objects_in<host::Stock>(part);
  // Stock that already has a component is left out, so converting a part again makes no second
  // component for it.
  std::erase_if(stocks, [&](Tag tag) {
    const auto& stock = om::read<host::Stock>(tag);
    return stock.component || stock.interior ||
           (IsSpaceReservation(tag) && reservations == SpaceReservationSACMode::kLeave);
  });
  return stocks;
}

// `number` counts up to that of the name, so that a series of names costs one pass.
std::string unused_file_name(Tag part, int& number) {
  std::string leaf;
  // Starting from 0 with the names for 1 and 2 taken, this answers the name with 3 and leaves
  // `number` at 3, so the next call begins with 4.
  do {
    leaf = formatted("%s_stock_%d.prt", PART_ask_name_of_occ_part(part), ++number);
  } while (PART_ask_tag_of_filename(leaf));
  const std::string folder = ROUTE_ask_prefs_stock_folder();
  return folder.empty() ? leaf : folder + '/' + leaf;
}

}  // namespace

int PredictStockConversionToComponentMode(Tag part, SpaceReservationSACMode reservations) {
  return static_cast<int>(unconverted_stocks(part, reservations).size());
}

Conversion ConvertAllStocksToComponentMode(Tag part, PermanentComponentMode permanence,
                                           SpaceReservationSACMode reservations) {
  const bool permanent = permanence == PermanentComponentMode::kPermanent;
  Conversion conversion;
  int number = 0;
  for (const Tag stock : unconverted_stocks(part, reservations)) {
    const Tag child = PART_new(unused_file_name(part, number), PART_ask_units(part));
    host::set_route_part_type(child, RoutePartType::kStockComponent);
    om::edit<host::PartManager>(GetPartManager(child))
        ->flags.set(host::Flag::kPermanent, permanent);

    const Tag component = ASSY_add_component(part, child);
    // Must come before the sync, which finds the component through the stock and does nothing
    // while there is none.
    om::edit<host::Stock>(stock)->component = component;
    ROUTE_stock_sync_component_attrs(stock);

    ++(permanent ? conversion.permanent : conversion.temporary);
    // One stock with an end form sets this for the whole conversion.
    if (ROUTE_stock::StockHasEndForm(stock)) conversion.affects_end_forms = true;
  }
  return conversion;
}

}  // namespace KXS::Routing::StockAsComponentHandler
