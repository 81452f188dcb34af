// The wires of a component, and unrouting them.
#include "host/geometry/update.h"
#include "host/routing/wires.h"
#include "routing/model/wire.h"

// Finds the wires that refer to a component, and unroutes wires by taking away their stocks.
Tags ELEC_ask_component_wires(Tag part_occ) {
  return om::referrers<host::Wire>(ASSY_get_occ_in_work_part(part_occ));
}

void KXS::Routing::Electrical::ELEC_remove_stock(const Tags& devices) {
  for (const Tag device : devices) {
    // The wire's list is emptied first, so each stock is then judged by its remaining wires and
    // deleted only when none is left.
    const Tags stocks = std::exchange(om::edit<host::Wire>(device)->stocks, {});
    for (const Tag stock : stocks) {
      if (ES_ROUTE_ask_stock_wires(stock).empty()) UPDATE_log_entity_to_delete(stock);
    }
  }
}
