// Path Length and Stock Length: the two commands, which let the routing object selection dialog
// measure and list what the user selects.
#include "stock/length_listings.h"

#include "framework/services/object_selection/select_objects.h"

namespace {

void select_and_report(const ObjectRequest& request, RouteMethod& method,
                       SelectionOperation operation) {
  ROUTE_sel_opt_s options{.operation = operation};
  Tags objects;
  UI_ROUTE_select_objects(request, method, objects, options);
}

}  // namespace

void UI_ROUTE_path_length() {
  static RouteMethod method = RouteMethod::kPath;
  select_and_report({"Path Length", "Select path", RouteKinds::kSegments | RouteKinds::kComponents},
                    method, SelectionOperation::kPathLength);
}

void UI_ROUTE_stock_length() {
  static RouteMethod method = RouteMethod::kPath;
  select_and_report({"Stock Length", "Select Stock", RouteKinds::kSegments | RouteKinds::kStock},
                    method, SelectionOperation::kStockLength);
}
