// The part manager: a part's routing type and its pending conversions.
#include "routing/model/part_manager.h"

#include "host/part/part.h"
#include "routing/model/port.h"

using host::Flag;
using KXS::Routing::GetPartManager;

namespace host {

// These words are also what read_route_part accepts as a part's type, so a type without an entry
// here cannot be given in a part file.
Spellings<RoutePartType> part_type_spellings() {
  using enum RoutePartType;
  static constexpr Spelling<RoutePartType> kSpellings[] = {
      {kNone, "none"},           {kFitting, "fitting"},
      {kStock, "stock"},         {kStockComponent, "stock-component"},
      {kOverstock, "overstock"}, {kTemplateAssembly, "template-assembly"},
      {kConnector, "connector"}, {kSplice, "splice"},
      {kDevice, "device"},       {kFiller, "filler"},
  };
  return kSpellings;
}

// Asks first, so repeated calls give the same manager instead of adding a second one to the part.
Tag ensure_part_manager(Tag part) {
  const Tag manager = GetPartManager(part);
  return manager ? manager : om::create(part, PartManager{});
}

}  // namespace host

namespace {

bool part_has(Tag part, Flag flag) { return host::has_flag(GetPartManager(part), flag); }

void set_part_flag(Tag part, Flag flag, bool on) {
  // When the flag already stands as asked, nothing is made or edited. Without this test, a call
  // that changes nothing could still add a manager to the part.
  if (part_has(part, flag) == on) return;
  om::edit<host::PartManager>(host::ensure_part_manager(part))->flags.set(flag, on);
}

}  // namespace

// A part without a manager has the type kNone, so the answer is false.
bool ROUTE_is_stock_component_part(Tag part) {
  return KXS::Routing::PartManager::GetPartType(GetPartManager(part)) ==
         RoutePartType::kStockComponent;
}

bool ROUTE_is_object_in_logical_part(Tag object) {
  // The flag belongs to the part that owns the object's prototype, not to the assembly in which an
  // occurrence appears.
  return part_has(PART_ask_part_of_object(OCC_ask_prototype_of_occ(object)), Flag::kLogical);
}

namespace KXS::Routing {

// Accepts a null part and answers null for it; GetPartType accepts a null manager in turn, so the
// two can be chained unchecked.
Tag GetPartManager(Tag part) {
  return part ? host::first_of(om::objects_in<host::PartManager>(part)) : kNullTag;
}

RoutePartType PartManager::GetPartType(Tag manager) {
  return manager ? om::read<host::PartManager>(manager).type : RoutePartType::kNone;
}

bool PartManager::HasFormboardData(Tag manager) {
  return host::has_flag(manager, Flag::kFormboardData);
}

void PartManager::SetLogicalPartType(Tag part, bool logical) {
  set_part_flag(part, Flag::kLogical, logical);
}

bool StockConverter::IsStockConversionPending(Tag part) {
  return part_has(part, Flag::kStockConversionPending);
}

bool Port::IsPortConversionPending(Tag part) {
  return part_has(part, Flag::kPortConversionPending);
}

void Port::ConvertPreVQ4Ports(Tag part) {
  // Rebuilding comes before clearing the flag: if it raises, the conversion still counts as
  // pending.
  host::rebuild_connections(part);
  set_part_flag(part, Flag::kPortConversionPending, false);
}

}  // namespace KXS::Routing
