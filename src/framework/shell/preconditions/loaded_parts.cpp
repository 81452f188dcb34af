// The checks that the parts which a command will change are loaded.
#include "framework/shell/preconditions/loaded_parts.h"

#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/platforms.h"
#include "host/routing/stock_component_validator.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"

using namespace KXS::Routing;

void UI_ROUTE_check_object_part_loaded(Tag object) {
  // A part occurrence stands for another part, and it is that part which must be loaded. For
  // anything else it is the part that holds the object.
  const Tag part = OCC_is_part_occurrence(object) ? OCC_ask_part_of_part_occ_tol(object)
                                                  : KXS::Part::GetPartOfObject(object);
  if (PART_ask_load_state(part) == LoadState::kUnloaded) {
    ERROR_raise(ErrorCode::kRouteDataNotLoaded);
  }
  // A minimally loaded part gets past the test above, so it needs one of its own. The error code
  // is the same, but this one names the part.
  if (KXS::Part::Restricted::MinimalLoadState::IsPartMinimallyLoaded(part)) {
    const auto name = PART_ask_name_of_occ_part(part);
    ERROR_raise(ErrorCode::kRouteDataNotLoaded, formatted("%s part is minimally loaded", name));
  }
}

bool UI_ROUTE_check_stock_components_loaded(Tag object, const KXS::UString& title) {
  // An object that is no longer alive passes without a look at its stock, and no dialog is shown.
  return !RM_ask_alive_state(object) || UI_ROUTE_check_set_stock_components_loaded({object}, title);
}

bool UI_ROUTE_check_set_stock_components_loaded(const TagSet& objects, const KXS::UString& title) {
  TagSet unloaded;
  // The validator fills the set with what is missing, and the report below lists exactly that set.
  if (StockComponentValidator::AreAllStockComponentsOfObjectsLoaded(objects, unloaded)) return true;
  UI_ROUTE_report_unloaded_stock_components(title, unloaded);
  return false;
}

void UI_ROUTE_report_unloaded_stock_components(const KXS::UString& title, const TagSet& stocks) {
  if (stocks.empty()) return;
  std::vector<std::string> lines = GetStockComponentNames(stocks);
  // The heading goes in front of the names, so two unloaded stocks make a dialog of three lines.
  lines.insert(lines.begin(),
               nat110("The following stock components must be loaded to perform this operation:"));
  mtErrorDialog(title, lines);
}

bool UI_ROUTE_is_loaded_platform_feature(Tag object, bool check_loaded) {
  // Something that is not a platform feature is refused silently. The warning is kept for real
  // platforms with unloaded plates.
  if (!Platform::IsPlatformFeature(object)) return false;
  if (!check_loaded) return true;
  const bool loaded =
      Platform::AreAllPlatesFullyLoaded(Platform::GetTopReferencingPlatform(object));
  if (!loaded) UI_ROUTE_warn_platform_part_loading();
  return loaded;
}

void UI_ROUTE_warn_platform_part_loading() {
  MT_user_controlled_message(
      "Platform_PartLoadingRelatedWarning", MessageType::kWarning, "Platform Information",
      "Plates need to be in fully loaded state for the zolalinks to update correctly");
}
