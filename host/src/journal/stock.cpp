#include "host/journal/stock.h"

#include "host/routing/preferences.h"
#include "host/routing/stock.h"
#include "journal/call_text.h"
#include "routing/model/stock.h"

namespace VQOpen::Routing {

void StockCollection::Refresh(Tag part) const {
  note(host::call_text("Refresh", part));
  ROUTE_perform_update();
}

void StockDataCollection::DeleteUnused(Tag part) const {
  note(host::call_text("DeleteUnused", part));
  const Tag preferred = host::find_stock_data(part, ROUTE_AskPrefsStock().entry);
  for (const Tag data : om::objects_in<host::StockData>(part)) {
    const auto& stock_data = om::read<host::StockData>(data);
    const bool is_needed = data == preferred || !stock_data.cross_sections.empty() ||
                           !om::referrers<host::CommonStock>(data).empty();
    if (is_needed) continue;
    om::destroy(Tags{stock_data.anchors});
    om::destroy(data);
  }
}

}  // namespace VQOpen::Routing
