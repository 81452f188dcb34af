#include "paths/create_path/default_stock.h"

#include "framework/services/companions.h"
#include "framework/services/model_update.h"
#include "host/geometry/update.h"
#include "host/journal/preferences.h"
#include "host/journal/stock.h"
#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/stock_definitions.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"

namespace create_path {
namespace {

using VQOpen::Routing::CharacteristicList;
using VQOpen::Routing::StockCollection;

CharacteristicList list_of(const CharxMap& characteristics) {
  CharacteristicList list = journaled<VQOpen::Preferences::RoutingPartLibrary>().CreateCriteria();
  UI_ROUTE_ask_rovatcomp_functions().FillCharacteristicList(characteristics, list);
  return list;
}

// Empty when the segment is to get none.
CharxMap chosen_stock(const Session& session) {
  if (session.settings.assign_stock == AssignStock::kDefault) {
    journaled<StockCollection>().Refresh(CONTEXT_ask_work_part());
    return ROUTE_AskPrefsStock().entry;
  }
  const Tag start = session.simple.stock_start_object;
  if (session.settings.assign_stock == AssignStock::kNone || !om::is_alive(start)) return {};
  journaled<StockCollection>().SetSourceObject(start);
  return KXS::Routing::Routing_CopyLegacyCharxToCharxMap(ROUTE_guess_stock_from_object(start));
}

// Stock that runs along a port's axis lines up with the port.
void use_port_as_source(SimpleData& simple) {
  if (!KXS::Routing::IsPort(simple.port)) simple.port = kNullTag;
  if (simple.port && simple.mode == SimpleMode::kAxisParallel && simple.axis == Axis::kPort) {
    journaled<StockCollection>().SetSourceObject(simple.port);
  }
}

}  // namespace

void CP_assign_default_stock(Session& session, Tag segment) {
  const CharxMap stock = chosen_stock(session);
  if (stock.empty()) return;

  const auto stocks = journaled<StockCollection>();
  const CharacteristicList entry = list_of(stock);
  use_port_as_source(session.simple);
  const CharacteristicList applied = list_of(ROUTE_AskPrefsStock().applied);
  const ErrorCode error =
      stocks.AddStock(segment, entry, applied, stocks.GetStockStyle(), ROUTE_ask_current_tile());
  stocks.Refresh(CONTEXT_ask_work_part());

  const auto [start, end] = ES_ROUTE_ask_segment_end_objs(segment);
  for (const Tag changed : {segment, start, end}) UPDATE_log_entity_to_update(changed);
  update_to_newest_mark();
  if (error != ErrorCode::kOk)
    ERROR_raise(ErrorCode::kRouteInternal, "Cannot assign default stock");
}

}  // namespace create_path
