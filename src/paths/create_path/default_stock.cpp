// The stock that each new segment of Create Path gets: none, the preferences' default, or that of
// the object the path started from.
#include "paths/create_path/default_stock.h"

#include <string>

#include "framework/services/companions.h"
#include "framework/services/model_update.h"
#include "host/geometry/update.h"
#include "host/journal/preferences.h"
#include "host/journal/stock.h"
#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/routing/ports.h"
#include "host/routing/preferences.h"
#include "host/routing/segments.h"
#include "host/routing/stock_definitions.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/objects.h"

namespace create_path {
namespace {

using VQOpen::Routing::CharacteristicList;
using VQOpen::Routing::StockCollection;

CharacteristicList empty_list() {
  return journaled<VQOpen::Preferences::RoutingPartLibrary>().CreateCriteria();
}

void fill(CharacteristicList& list, const CharxMap& characteristics) {
  UI_ROUTE_ask_rovatcomp_functions().FillCharacteristicList(characteristics, list);
}

// The list stays empty when the segment is to get none.
void fill_with_chosen_stock(const Session& session, CharacteristicList& list) {
  switch (session.settings.assign_stock) {
    case AssignStock::kNone:
      return;
    case AssignStock::kDefault:
      journaled<StockCollection>().Refresh(CONTEXT_ask_work_part());
      if (const CharxMap stock = ROUTE_AskPrefsStock().entry; !stock.empty()) fill(list, stock);
      return;
    case AssignStock::kStartObject:
      // One that a later change deleted is no longer known.
      if (const Tag start = session.simple.stock_start_object; om::is_alive(start)) {
        journaled<StockCollection>().SetSourceObject(start);
        fill(list,
             KXS::Routing::Routing_CopyLegacyCharxToCharxMap(ROUTE_guess_stock_from_object(start)));
      }
      return;
  }
}

// Stock that runs along a port's axis lines up with the port.
void use_port_as_source(SimpleData& simple) {
  if (!KXS::Routing::IsPort(simple.port)) simple.port = kNullTag;
  if (simple.port && simple.mode == SimpleMode::kAxisParallel && simple.axis == Axis::kPort) {
    journaled<StockCollection>().SetSourceObject(simple.port);
  }
}

}  // namespace

// Every stock is assigned, an overstock or not: the preferences' default is never an overstock.
void CP_assign_default_stock(Session& session, Tag segment) {
  CharacteristicList entry = empty_list();
  fill_with_chosen_stock(session, entry);
  if (entry.GetCharacteristics().empty()) return;

  use_port_as_source(session.simple);
  const auto stocks = journaled<StockCollection>();
  const StockStyle style = stocks.GetStockStyle();
  const std::string tile = ROUTE_ask_current_tile();
  CharacteristicList applied = empty_list();
  fill(applied, ROUTE_AskPrefsStock().applied);
  const ErrorCode error = stocks.AddStock(segment, entry, applied, style, tile);
  stocks.Refresh(CONTEXT_ask_work_part());

  const auto [start, end] = ES_ROUTE_ask_segment_end_objs(segment);
  for (const Tag changed : {segment, start, end}) UPDATE_log_entity_to_update(changed);
  update_to_newest_mark();
  if (error != ErrorCode::kOk) {
    ERROR_raise(ErrorCode::kRouteInternal, "Cannot assign default stock");
  }
}

}  // namespace create_path
