// The buttons' filters of preselected objects.
#include "framework/shell/preconditions/object_filters.h"

#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/object_kinds.h"
#include "host/part/entity_types.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/stock_component_validator.h"
#include "host/siblings/formboard.h"
#include "host/system/runtime_environment.h"

namespace {

using namespace KXS::Routing;
using FittingOverstockUtils::IsFittingOverstock;
using KXS::ROUTE_stock::IsDuctReinforcementStock;

// The null tag for an object of a component, too.
Tag own_object(Tag selected) {
  // The object in the work part may itself still be an occurrence, and then it belongs to a
  // component, so callers get null and their next test refuses it.
  const Tag object = ROUTE_ask_object_in_work(selected);
  return OCC_is_occurrence(object) ? kNullTag : object;
}

bool is_unflexed_unfolded_segment(Tag selected) {
  return is_unflexed_segment(selected) && !ROUTE_is_fold_segment(selected);
}

// Solids, features and components are judged by the stock they belong to, and whatever else was
// selected by the segment test. That test gets the tag as selected, because it resolves the object
// in the work part itself.
bool may_mean_stock(Tag selected, bool (*is_wanted_stock)(Tag), bool (*is_wanted_segment)(Tag)) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  if (!may_show_stock(object)) return is_wanted_segment(selected);
  const Tag stock = ROUTE_ask_object_stock(object);
  // The null check inside is_unflexed comes first, so is_wanted_stock never sees a null stock.
  return is_unflexed(stock) && is_wanted_stock(stock);
}

// In next-generation routing each segment lies in a design element, a component of the work part.
bool is_in_design_element_of_work_part(Tag selected) {
  // Looks exactly one level up. With element E directly under work part A, the parent's prototype
  // is A and the segment passes; with E under B under A, the parent's prototype is B and it fails.
  const Tag element = OCC_ask_part_occurrence(selected);
  const Tag parent = element ? OCC_ask_parent_part_occ(element) : kNullTag;
  return parent && OCC_ask_prototype_of_occ(parent) == CONTEXT_ask_work_part();
}

}  // namespace

bool is_subdividable_segment(Tag selected) {
  if (ROUTE_validate_subseg_segment(selected) != ErrorCode::kOk) return false;
  return RTENV_is_next_gen_routing_enabled() ? is_in_design_element_of_work_part(selected)
                                             : ROUTE_ask_object_in_work(selected) != kNullTag;
}

// The kind is asked of the object in the work part, but the flexing of the tag that was selected.
bool is_unflexed_segment(Tag selected) {
  return IsSegment(ROUTE_ask_object_in_work(selected)) && is_unflexed(selected);
}

bool is_unifiable(Tag selected) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  const EntityType type = type_of(object);
  const Tag stock = ROUTE_ask_object_stock(object);
  // Comes before the tests by type, so unloaded stock components rule out a feature and a
  // component alike.
  if (CommonStockHasUnloadedStockComponents(stock)) return false;
  if (type == EntityType::kSolid && RM_ask_entity_subtype(selected) != kBodySubtype) return false;
  // A feature is decided by its stock alone and never reaches the flexing test below.
  if (type == EntityType::kFeature) return stock != kNullTag;
  return (type == EntityType::kComponent || ROUTE_is_route_object(object)) && is_unflexed(selected);
}

bool is_editable_line(Tag selected) {
  // Null for an object of a component, which then fails the test for a line.
  const Tag object = own_object(selected);
  return type_of(object) == EntityType::kLine && IsSegment(object) &&
         !ES_ROUTE_is_segment_built_in_path(object);
}

bool is_editable_spline(Tag selected) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  return IsBCurveSegment(object) && !BuiltInPathUpdater::IsBuiltInPathGeometry(object) &&
         !KXS::Formboard::FormboardAPI::GetInterface().IsFormboardSegment(object) &&
         !IsTerminalSegment(object) &&
         (!OCC_is_occurrence(selected) ||
          PART_ask_part_of_object(OCC_ask_prototype_of_occ(selected)) ==
              KXS::Part::Context::GetCoreWorkPartTag());
}

bool is_point_or_control_point(Tag selected) {
  const EntityType type = type_of(ROUTE_ask_object_in_work(selected));
  return type == EntityType::kPoint || type == EntityType::kControlPoint;
}

// A control point at the free end of a path has one segment and is refused; one where two or more
// segments meet passes.
bool is_junction(Tag selected) {
  const Tag object = own_object(selected);
  return IsControlPoint(object) && CountReferencingSegments(object) >= 2;
}

bool is_bend_corner(Tag selected) {
  // Does not go through own_object, so an occurrence is not refused here as it is in is_junction.
  const Tag object = ROUTE_ask_object_in_work(selected);
  return IsControlPoint(object) && ROUTE_is_rcp_bend_corner(object);
}

bool is_discontinuity(Tag selected) {
  const Tag object = own_object(selected);
  return IsControlPoint(object) && !ES_ROUTE_ask_rcp_disc_corners(object).empty();
}

// The three tests for new stock are nested: a space reservation needs all that a stock needs, and
// a stock all that a transition needs. An eccentric line segment can therefore take a transition
// but no stock, and a fold segment no space reservation.
bool can_take_stock(Tag selected) {
  return can_take_stock_transition(selected) && !ROUTE_IsEccentricLineSegment(selected);
}

bool can_take_space_reservation(Tag selected) {
  return can_take_stock(selected) && !ROUTE_is_fold_segment(selected);
}

bool can_take_stock_transition(Tag selected) {
  const Tag object = own_object(selected);
  return IsSegment(object) && !is_in_stock_component_part(object) && is_unflexed(selected);
}

bool can_take_overstock(Tag selected) {
  // A segment of the work part passes at once, whether or not it is flexed. What follows is for
  // solids and features, which are judged by their stock; a component is refused.
  if (IsSegment(own_object(selected))) return true;
  const Tag object = ROUTE_ask_object_in_work(selected);
  const EntityType type = type_of(object);
  if (type != EntityType::kSolid && type != EntityType::kFeature) return false;
  const Tag stock = ROUTE_ask_object_stock(object);
  return is_unflexed(stock) && !is_in_stock_component_part(stock);
}

bool may_mean_space_reservation(Tag selected) {
  return may_mean_stock(selected, IsSpaceReservation, is_unflexed_unfolded_segment);
}

bool may_mean_filler_stock(Tag selected) {
  return may_mean_stock(selected, IsFillerStock, is_unflexed_unfolded_segment);
}

bool may_mean_stock_transition(Tag selected) {
  // Both must hold: a transition that is no space reservation is not wanted here.
  const auto is_transition = [](Tag stock) {
    return IsSpaceReservation(stock) && IsStockTransition(stock);
  };
  // A fold segment passes here, unlike in the two filters above, which use the stricter segment
  // test.
  return may_mean_stock(selected, is_transition, is_unflexed_segment);
}

bool has_fitting_overstock(Tag selected) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  // Anything but a solid, a feature or a component is refused before its overstock is asked for.
  return may_show_stock(object) && FittingOverstockUtils::AskObjectFittingOverstock(object);
}

bool UI_ROUTE_is_editable_stock(Tag stock) {
  if (!IsStock(stock) || is_in_stock_component_part(stock) || ROUTE_is_object_flexed(stock) ||
      ROUTE_is_stock_data_internal(GetStockData(stock)) || IsDuctReinforcementStock(stock)) {
    return false;
  }
  // A stock without segments gives null and is refused; otherwise the first segment alone decides
  // whether the stock counts as interior.
  const Tag first_segment = ROUTE_stock_ask_first_segment(stock);
  return first_segment && !ROUTE_is_stock_interior(stock, first_segment);
}

// A fitting overstock passes without having to meet the conditions of an editable stock.
bool is_editable_stock_or_fitting_overstock(Tag stock) {
  return IsFittingOverstock(stock) || UI_ROUTE_is_editable_stock(stock);
}

// Segments and other selected objects are passed here too, not just stocks. Null gives false, and
// callers rely on that instead of testing for null themselves.
bool is_unflexed(Tag stock) { return stock && !ROUTE_is_object_flexed(stock); }

bool has_own_style(Tag stock) {
  // A stock is original when it is its own source; one that leads back to another stock is not.
  const bool is_original = IsStock(stock) && KXS::ROUTE_stock::GetSourceStock(stock) == stock;
  return (is_original || IsFittingOverstock(stock)) && is_unflexed(stock);
}

bool is_replaceable_stock(Tag stock) {
  // The null check in is_unflexed has to stay ahead of the request for stock data. End forms are
  // asked about only for what IsStock confirms, so other objects are not held back by that last
  // condition.
  return is_unflexed(stock) && !ES_ROUTE_ask_stock_data_is_bundle(GetStockData(stock)) &&
         !IsIntervalOverstock(stock) &&
         !(IsStock(stock) && KXS::ROUTE_stock::StockHasEndForm(stock));
}

bool is_renamable_stock(Tag stock) {
  return !IsDuctReinforcementStock(stock) && GetSlaveComponent(stock);
}

bool is_duct_segment(Tag selected) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  return IsSegment(object) && !ROUTE_is_fold_segment(object) &&
         !ROUTE_IsEccentricLineSegment(object);
}

bool is_duct_reinforcement(Tag selected) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  // Either the feature itself was picked, or a displayable object whose stock is a duct
  // reinforcement.
  return is_feature(object, RouteFeatureKind::kDuctReinforcement) ||
         (RM_is_valid_displayable_entity(object) &&
          IsDuctReinforcementStock(ROUTE_ask_object_stock(object)));
}

bool is_loaded_platform(Tag selected) {
  return UI_ROUTE_is_loaded_platform_feature(ROUTE_ask_object_in_work(selected), true);
}

bool is_adoptable(Tag selected) {
  return ROUTE_ask_object_in_work(selected) != kNullTag &&
         (OCC_is_occ_part(selected) || OCC_is_part_occurrence(selected));
}
