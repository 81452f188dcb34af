// The routing model's part in a session. What is display work or another product's goes to the
// system log or is recorded.
#include "host/routing/session.h"

#include <algorithm>

#include "host/part/context.h"
#include "host/routing/preferences.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "routing/model/stock.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

// Answers session calls for routing while changing little: display, loader and mounting calls are
// only logged or recorded, and the rest reads settings, preferences and stock. The spreadsheet
// flag is the state kept here, starting false, read by WasLoaded and cleared by Destroy.
host::Setting<bool> spreadsheet_loaded{"bend-spreadsheet-loaded", false};

}  // namespace

void ROUTE_zrk3_register_display_callbacks() {
  ERROR_lprintf("display: draws segment constraints");
}

// Mounts nothing: the labels go into the record, and the result is 0 for any span, an empty one
// included.
int PIPE_directMountForPlacedPart(std::span<const Tag> placed) {
  host::record("piping: mount directly " + host::labels_of({placed.begin(), placed.end()}));
  return 0;
}

namespace KXS::Routing {

void PartLoader::ApplicationEntered() { ERROR_lprintf("part loader: routing is in use"); }

bool BendRadiusTable::SpreadsheetManager::WasLoaded() { return spreadsheet_loaded.value; }
void BendRadiusTable::SpreadsheetManager::Destroy() { spreadsheet_loaded.value = false; }

StockAsComponentHandler::Verdict StockAsComponentHandler::ShouldCreateComponentStockForPart(
    Tag part) {
  // One stock with a component is enough, and a part without stock gives false. The preference is
  // passed on beside it unweighed, so both fields can be true.
  const auto has_component = [](Tag stock) { return GetSlaveComponent(stock) != kNullTag; };
  return {.create = ROUTE_ask_prefs_stock_mode(),
          .has_components = std::ranges::any_of(om::objects_in<host::Stock>(part), has_component)};
}

}  // namespace KXS::Routing
