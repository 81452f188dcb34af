// The journaled operations that look after stock components and overstock.
#include "routing/model/stock_upkeep.h"

#include "host/journal/route_manager.h"
#include "host/journal/stock.h"
#include "journal/call_text.h"

namespace VQOpen::Routing {

// Uses the same renaming function as FittingOverstock, so a change to that function affects both.
void Stock::RenameComponent(Tag stock, const std::string& name) const {
  note(host::journal_call("RenameComponent", stock, name));
  host::rename_stock_component(stock, name);
}

void FittingOverstock::RenameComponent(Tag overstock, const std::string& name) const {
  note(host::journal_call("RenameComponent", overstock, name));
  host::rename_stock_component(overstock, name);
}

// The result is a message for the user: empty when something was copied, a sentence when the count
// is zero.
std::string RouteManager::CopyOverstock(Tag part) const {
  note(host::journal_call("CopyOverstock", part));
  return host::copy_overstock_to_fittings(part) == 0 ? "There is no overstock to copy." : "";
}

// Answers as CopyOverstock does: an empty text means that at least one component was recreated.
std::string RouteManager::RecreateStockComponents(Tag part) const {
  note(host::journal_call("RecreateStockComponents", part));
  return host::recreate_stock_components(part) == 0 ? "No stock component is missing." : "";
}

}  // namespace VQOpen::Routing
