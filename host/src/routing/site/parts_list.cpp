// A format part names the columns in its attribute BOM_COLUMNS. Objects that agree in all of them
// share a row, and those with the characteristic NO_REPORT are left out.
#include "routing/site/parts_list.h"

#include <map>

#include "geometry/facets.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/stock.h"
#include "host/system/environment.h"
#include "routing/site/application_view.h"
#include "system/observation.h"
#include "system/settings.h"

using host::PartsList;

namespace {

// The rows for `objects`, in order of their cells.
template <class Amount>
void add_rows(PartsList& list, const Tags& objects, Amount amount_of) {
  // The key is the full list of cell texts, so objects merge only when every cell is equal, and
  // walking the map later gives the rows sorted by text: "10" comes before "9".
  std::map<PartsList::Cells, double> quantities;
  for (const Tag object : objects) {
    CharxMap charx = ROUTE_AskAllCharx(object);
    // The stock data's characteristics are merged in before the test below, so NO_REPORT on either
    // the object or its stock data leaves the object out.
    if (const Tag data = KXS::Routing::GetStockData(object)) charx.merge(ROUTE_AskAllCharx(data));
    if (charx.contains(charx_title::kNoReport)) continue;
    PartsList::Cells cells;
    for (const std::string& title : list.titles)
      cells.push_back(ROUTE_AskValueInCharx(charx, title));
    quantities[cells] += amount_of(object);
  }
  for (const auto& [cells, quantity] : quantities) {
    // A total of zero gives no row. Two components with equal cells, one of them a stock
    // component, add 0.0 and 1.0 and are listed as 1; a stock component alone is not listed here.
    if (quantity > 0) list.rows.emplace_back(cells).push_back(host::text_of(quantity));
  }
}

}  // namespace

std::string PartsList::describe() const {
  return displayed ? formatted("parts list at %s", host::text_of(origin)) : "parts list";
}

bool PLIST_update_symbols_with_plist_state_in_on() {
  return KXS::System::EnvironmentVariable{"KXII_UPDATE_ALL_ID_SYMBOLS_WITH_PLIST"}.IsEnabled();
}

Tag PLIST_get_single_plist(Tag part) {
  const Tags lists = om::objects_in<PartsList>(part);
  // Null stands for none as well as for several, so a caller cannot tell these apart.
  return lists.size() == 1 ? lists.front() : kNullTag;
}

bool PLIST_is_parts_list(Tag table) { return om::is_a<PartsList>(table); }

void TABNOT_set_origin(Tag table, const Vec3& origin) {
  om::edit<PartsList>(table)->origin = origin;
}

void TABNOT_display(Tag table) { om::edit<PartsList>(table)->displayed = true; }

namespace KXS::Routing {

std::string GetBomTemplateName() { return ROUTE_ask_app_view_bom_format_part(host::latest_view()); }

// Without a format part the list has the single column kPartNumber and the status is kGeneric. The
// new list has titles but no rows; Routing_UpdateBOMFromCustomerDefaults fills them in.
CreatedBom Routing_CreateRoutingBOM(Tag format_part) {
  const bool generic = format_part == kNullTag;
  const std::string columns =
      generic ? charx_title::kPartNumber : Attr::GetStringAttribute(format_part, "BOM_COLUMNS");
  // Checked before anything is created, so a format part with an empty BOM_COLUMNS leaves no list
  // behind.
  if (columns.empty()) return {.status = BomStatus::kFailed};

  PartsList list;
  list.titles = split(columns, ',');
  return {om::create(CONTEXT_ask_work_part(), std::move(list)),
          generic ? BomStatus::kGeneric : BomStatus::kCreated};
}

void Routing_UpdateBOMFromCustomerDefaults(Tag list) {
  host::fault_point("update-parts-list");
  const auto edited = om::edit<PartsList>(list);
  // Rows are rebuilt from nothing at each update, or the old ones would be repeated. The titles
  // stay, since they decide the cells.
  edited->rows.clear();
  // A stock component is listed as its stock.
  add_rows(*edited, RM_cycle_entities_by_type(edited->part(), EntityType::kComponent),
           [](Tag component) { return ROUTE_stock_component_ask_stock(component) ? 0.0 : 1.0; });
  // A default that is not set counts as true. Stock goes through its own call, so a length is
  // never added to a count even where the cells agree, and its rows follow those of the
  // components.
  if (ask_customer_default_bool("RTE_BomListStock").value_or(true)) {
    add_rows(*edited, RM_cycle_entities_by_type(edited->part(), EntityType::kStock),
             ROUTE_compute_stock_length);
  }
}

}  // namespace KXS::Routing
