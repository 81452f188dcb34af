// Looking after the components that hold the bodies of stock, and the overstock of fittings.
#include "routing/model/stock_upkeep.h"

#include <algorithm>

#include "host/part/assembly.h"
#include "host/part/files.h"
#include "host/routing/stock.h"
#include "host/routing/stock_component_validator.h"
#include "host/routing/stock_naming.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "part/model.h"
#include "routing/model/part_manager.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"
#include "system/modules.h"
#include "system/settings.h"

namespace {

using namespace KXS::Routing;

// The null tag for a stock without a component.
Tag component_part_of(Tag stock) { return OCC_ask_prototype_of_occ(GetSlaveComponent(stock)); }

Tags stocks_of(Tag object) {
  if (IsControlPoint(object)) {
    Tags stocks;
    for (const Tag segment : GetReferencingSegments(object)) {
      std::ranges::copy(ES_ROUTE_ask_segment_stock(segment), std::back_inserter(stocks));
    }
    return stocks;
  }
  if (IsSegment(object)) return ES_ROUTE_ask_segment_stock(object);
  // Either tag may be null. The caller needs no filter for that, because a stock without a
  // component counts as loaded.
  return {ROUTE_ask_object_stock(object), FittingOverstockUtils::AskObjectFittingOverstock(object)};
}

// Counts up from 1 to the first name that no part in the session has: with `pipe_1` taken, the
// stem `pipe` gives `pipe_2`.
std::string unused_part_name(const std::string& stem) {
  for (int number = 1;; ++number) {
    std::string name = formatted("%s_%d", stem, number);
    if (!PART_ask_tag_of_filename(name)) return name;
  }
}

}  // namespace

namespace KXS::Routing {

bool CommonStockHasUnloadedStockComponents(Tag stock) {
  return !ROUTE_stock::IsComponentStockFullyLoaded(stock);
}

bool StockComponentValidator::AreAllStockComponentsOfObjectsLoaded(const TagSet& objects,
                                                                   TagSet& unloaded) {
  // Cleared first, so the set tells of this call alone. The loop then gathers all the unloaded
  // stock instead of stopping at the first.
  unloaded.clear();
  for (const Tag object : objects) {
    for (const Tag stock : stocks_of(object)) {
      if (CommonStockHasUnloadedStockComponents(stock)) unloaded.insert(stock);
    }
  }
  return unloaded.empty();
}

// The set sorts the names and lists a part once, however many of the stocks share it.
std::vector<std::string> GetStockComponentNames(const TagSet& stocks) {
  std::set<std::string> names;
  for (const Tag stock : stocks) {
    if (const Tag part = component_part_of(stock)) names.insert(PART_ask_name_of_occ_part(part));
  }
  return {names.begin(), names.end()};
}

std::string GetComponentNameForRenameStock(Tag stock) {
  const std::any function = host::find_named_function("STOCK_COMPONENT_NAME");
  if (!function.has_value()) return "";
  StockNamingRecord record{.stock = stock};
  // The function hands its result back through the record. The cast throws std::bad_any_cast if
  // something of another type was registered under the name.
  std::any_cast<StockNamingFunction>(function)(record);
  return record.name.data();
}

}  // namespace KXS::Routing

namespace host {

void rename_stock_component(Tag stock, const std::string& name) {
  fault_point("RenameComponent");
  // All checks come before the edit, so a refused name leaves the part as it was. Separators are
  // refused because the folder is kept from the old name.
  if (name.find_first_of("/\\:*?\"<>|") != name.npos) ERROR_raise(ErrorCode::kPartFileNameNotValid);
  const Tag part = component_part_of(stock);
  const Tag namesake = PART_ask_tag_of_filename(name);
  // Giving the part the name that it already has is no clash.
  if (namesake && namesake != part) ERROR_raise(ErrorCode::kPartFileExists);

  const auto renamed = om::edit<Part>(part);
  std::string& file_name = renamed->file_name;
  // Replaces what follows the last slash: `parts/a.prt` renamed to `b` becomes `parts/b`, and then
  // gets its extension. Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so
  // the whole name is replaced.
  file_name.replace(file_name.rfind('/') + 1, file_name.npos, name);
  if (!file_name.ends_with(kPartFileExtension)) file_name += kPartFileExtension;
}

int recreate_stock_components(Tag part) {
  int recreated = 0;
  for (const Tag stock : om::objects_in<CommonStock>(part)) {
    const Tag missing = component_part_of(stock);
    // Only a stub marks a missing part. Stock without a component, or with its part present, is
    // left alone and not counted.
    if (!missing || !OM_is_stub(missing)) continue;
    const Tag fresh =
        PART_new(unused_part_name(PART_ask_name_of_occ_part(missing)), PART_ask_units(part));
    set_route_part_type(fresh, RoutePartType::kStockComponent);
    const Tag component = ASSY_substitute_component(GetSlaveComponent(stock), fresh, {});
    // The stock is given the component that the substitution answered, as lookups of its part
    // start from this field.
    om::edit<CommonStock>(stock)->component = component;
    ++recreated;
  }
  return recreated;
}

int copy_overstock_to_fittings(Tag part) {
  int covered = 0;
  for (const Tag tag : om::objects_in<Segment>(part)) {
    const Segment& segment = om::read<Segment>(tag);
    const Tag fitting = segment.interior_to;
    const auto overstock = std::ranges::find_if(segment.stocks, IsOverstock);
    // Passes over segments outside a fitting, segments without overstock and fittings that are
    // covered. Since this is asked anew for each segment, a fitting with two such segments is
    // covered once, from the first.
    if (!fitting || overstock == segment.stocks.end() ||
        FittingOverstockUtils::AskComponentFittingOverstock(fitting)) {
      continue;
    }
    create_fitting_overstock(fitting, GetStockData(*overstock));
    ++covered;
  }
  return covered;
}

}  // namespace host
