// Applies a route part type, and rebuilds the part's stock data to suit it.
#include "parts/qualify/part_type.h"

#include <algorithm>
#include <span>

#include "framework/services/model_update.h"
#include "host/geometry/update.h"
#include "host/journal/route_manager.h"
#include "host/journal/stock.h"
#include "host/part/context.h"
#include "host/routing/part_descriptors.h"
#include "host/routing/stock_data.h"
#include "parts/qualify/part_content.h"

namespace {

using VQOpen::Routing::StockData;
using VQOpen::Routing::StockDataCollection;

// Turns the user's choice of category and sub type into a route part type, and gives it to the
// work part when the part has something to support it. A PartTypeChoice holds an index into one of
// two tables, and its category and electrical flag decide which slice of them is offered. Applying
// a choice first runs route_qualify_check_content, which is more than a test: depending on the
// choice it deletes unused stock data and creates new. Its answer then decides between setting the
// type and deleting a new manager.
struct SubType {
  const char* label;
  RoutePartType type;
};

// The order matters: the electrical types are taken or cut off by count, so a new one must join
// the first group and raise kElectricalTypeCount.
constexpr SubType kFittingTypes[] = {
    {"Connector", RoutePartType::kConnector},
    {"Device", RoutePartType::kDevice},
    {"Splice", RoutePartType::kSplice},
    {"Fitting", RoutePartType::kFitting},
    {"Template Assembly", RoutePartType::kTemplateAssembly},
};
constexpr std::size_t kElectricalTypeCount = 3;  // they come first

constexpr SubType kStockTypes[] = {
    {"##18Stock", RoutePartType::kStock},
    {"OverStock", RoutePartType::kOverstock},
    {"Filler", RoutePartType::kFiller},
};

// The same index means different types in different slices: "Fitting" is 3 when electrical types
// are offered and 0 when they are not.
std::span<const SubType> sub_types_of(const PartTypeChoice& choice) {
  if (choice.category == PartCategory::kStock) return kStockTypes;
  return std::span{kFittingTypes}.subspan(choice.offers_electrical_types ? 0
                                                                         : kElectricalTypeCount);
}

bool holds(std::span<const SubType> sub_types, RoutePartType type) {
  return std::ranges::count(sub_types, type, &SubType::type) > 0;
}

// Its cross sections and anchors stay.
void delete_unused_stock_data(Tag part) {
  Tags unused = RM_cycle_entities_by_type(part, EntityType::kStockData);
  std::erase_if(unused, ROUTE_is_stock_data_in_use);
  if (unused.empty()) return;
  for (const Tag data : unused) {
    // Detached before the deletion, so the stock data no longer refers to its cross sections and
    // anchors when it goes.
    journaled<StockData>().SetCrossSections(data, {});
    journaled<StockData>().SetAnchors(data, {});
  }
  journaled<VQOpen::Update>().AddToDeleteList(unused);
  UPDATE_do_delete_no_update();
}

// Answers whether the part now defines a stock.
bool route_qualify_rebuild_stock_data(Tag part) {
  delete_unused_stock_data(part);
  // Without a cross section no stock data is created and the answer is false, although the unused
  // stock data is already gone by then.
  return has_entities(part, EntityType::kCrossSection) &&
         journaled<StockDataCollection>().CreateStockData(part) != kNullTag;
}

// A fitting may have one cross section, which gets stock data of its own.
void route_qualify_clean_fitting_stock_data(Tag part) {
  delete_unused_stock_data(part);
  Tags loose = RM_cycle_entities_by_type(part, EntityType::kCrossSection);
  // What remains are the cross sections that no stock data refers to, including those that the
  // deletion above has just set free.
  std::erase_if(loose, [](Tag section) { return !ES_ROUTE_ask_cross_stock_data(section).empty(); });
  // With none there is nothing to do, and with two or more the choice would be ambiguous, so they
  // are left as they are.
  if (loose.size() != 1) return;

  const Tag data = journaled<StockDataCollection>().CreateStockData(part);
  if (data == kNullTag) return;
  journaled<StockData>().SetCrossSections(data, loose);
  route_qualify_hide_cs_curves(loose.front());
}

}  // namespace

PartTypeChoice PartTypeChoice::of(RoutePartType stored, bool in_electrical_application) {
  // A stored kDevice outside the electrical application gives the category kFitting, still offers
  // the electrical types because it is one of them, and gets sub type 1.
  PartTypeChoice choice{
      .category = holds(kStockTypes, stored) ? PartCategory::kStock : PartCategory::kFitting,
      .offers_electrical_types =
          in_electrical_application ||
          holds(std::span{kFittingTypes}.first(kElectricalTypeCount), stored)};
  const std::span<const SubType> offered = sub_types_of(choice);
  // A type outside the offered slice, such as kNone, is shown as "Fitting". Both fitting slices
  // contain it, so the search below always finds an entry.
  const RoutePartType shown = holds(offered, stored) ? stored : RoutePartType::kFitting;
  choice.sub_type =
      static_cast<int>(std::ranges::find(offered, shown, &SubType::type) - offered.begin());
  return choice;
}

std::vector<std::string> PartTypeChoice::sub_type_labels() const {
  std::vector<std::string> labels;
  for (const SubType& offered : sub_types_of(*this)) labels.emplace_back(offered.label);
  return labels;
}

RoutePartType PartTypeChoice::type() const {
  // The index is not checked, so it must suit the current slice: 4 is "Template Assembly" among
  // all fitting types, but is past the end of the three stock types.
  if (category == PartCategory::kNone) return RoutePartType::kNone;
  return sub_types_of(*this)[sub_type].type;
}

bool route_qualify_check_content(Tag part, const PartTypeChoice& choice) {
  if (part == kNullTag) return false;
  // Taken for kNone as well as for kStock, so both rebuild the stock data.
  if (choice.category != PartCategory::kFitting) return route_qualify_rebuild_stock_data(part);
  // Needs no content, and leaves the stock data alone.
  if (choice.type() == RoutePartType::kTemplateAssembly) return true;
  if (has_entities(part, EntityType::kPort)) {
    route_qualify_clean_fitting_stock_data(part);
    return true;
  }
  // Without a port, an anchor or a built-in path is enough, and the stock data is not touched.
  return has_entities(part, EntityType::kAnchor) || !built_in_paths_of(part).empty();
}

void route_qualify_apply_part_type(const PartTypeChoice& choice, bool is_manager_new) {
  const Tag part = CONTEXT_ask_work_part();
  const bool has_content = route_qualify_check_content(part, choice);
  const Tag manager = KXS::Routing::GetPartManager(part);

  if (has_content || (manager && !ROUTE_ask_all_part_descriptors(part).empty())) {
    // Descriptors alone make no connector, device or splice.
    const bool is_plain_fitting = !has_content && choice.category == PartCategory::kFitting;
    // With descriptors but no content, a chosen "Connector" becomes kFitting, whereas a chosen
    // stock type is set as it is.
    journaled<VQOpen::Routing::RouteManager>().SetRoutePartType(
        part, is_plain_fitting ? RoutePartType::kFitting : choice.type());
  } else if (manager && is_manager_new) {
    // Only a manager that the caller reports as new is removed. An older one stays, with its type
    // unchanged.
    delete_and_update(manager);
  }
}
