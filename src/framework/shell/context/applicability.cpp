// The applicability tests of the object-context operations.
#include "framework/shell/context/applicability.h"

#include <algorithm>

#include "framework/services/active_run.h"
#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/object_kinds.h"
#include "host/part/entity_types.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/solver.h"
#include "host/routing/stock.h"
#include "host/siblings/formboard.h"
#include "host/ui/persistent_selection.h"

namespace applies {
namespace {

using namespace KXS::Routing;
using namespace FittingOverstockUtils;
using KXS::ROUTE_stock::IsDuctReinforcementStock;

// The null tag for an object of a stock component part, where nothing is edited.
Tag editable_object_in_work(Tag selected) {
  // The stock component test is made on the object in work, not on the selected one, so the two
  // may lie in different parts.
  const Tag object = ROUTE_ask_object_in_work(selected);
  return is_in_stock_component_part(object) ? kNullTag : object;
}

bool is_internal(Tag stock) { return ROUTE_is_stock_data_internal(GetStockData(stock)); }

// The null tag is not ordinary, so callers can pass on the result of a stock query without testing
// it first.
bool is_ordinary(Tag stock) {
  return stock && !is_internal(stock) && !IsOverstock(stock) && !IsFillerStock(stock) &&
         !IsSpaceReservation(stock);
}

// Used by to_stock, whereas to_bare_segment asks only for is_ordinary: a flexed stock cannot be
// edited, but it still keeps its segment from counting as bare.
bool is_ordinary_and_editable(Tag stock) {
  return is_ordinary(stock) && !IsDuctReinforcementStock(stock) && !ROUTE_is_object_flexed(stock);
}

// The null tag unless it can be edited.
Tag reservation_of(Tag selected) {
  if (is_in_stock_component_part(selected)) return kNullTag;
  // A segment is asked for its reservation, since it can carry other stocks too; another object is
  // asked for the one stock that it belongs to.
  const Tag stock = IsSegment(selected) ? ROUTE_ask_segment_spaceReservation(selected)
                                        : ROUTE_ask_object_stock(selected);
  return IsSpaceReservation(stock) && !ROUTE_is_object_flexed(stock) ? stock : kNullTag;
}

// All three conditions are needed: a point that a feature refers to is refused even if its
// geometry could be moved.
bool is_free_point(Tag point) {
  return !SO_is_so(point) && referrers_of_type(point, EntityType::kFeature).empty() &&
         COMPOS_is_movable_geometry(point);
}

// Passes a control point without a corner, where one can be assigned, and one whose corner already
// has this type. A corner of another type is refused.
bool has_no_corner_but(Tag rcp, CornerType type) {
  const Tag corner = ES_ROUTE_ask_rcp_corner(rcp);
  return !corner || CornerType{RM_ask_entity_subtype(corner)} == type;
}

// Gives the null tag for anything but a segment, so to_inactive_run and to_active_run are both
// false there, as they are for a segment without a run.
Tag run_of_segment(Tag selected) {
  return IsSegment(selected) ? ROUTE_run_return_owning_run(selected) : kNullTag;
}

}  // namespace

bool to_path_object(Tag selected) {
  if (is_in_stock_component_part(selected)) return false;
  const Tag object = ROUTE_ask_object_in_work(selected);
  const Tag stock = ROUTE_ask_object_stock(object);
  // A selected component is judged by its own tag and settled here. The component case in the
  // switch below is reached only when something else was selected whose object in work is a
  // component.
  if (type_of(selected) == EntityType::kComponent) {
    return !IsOverstock(stock) && to_work_part_component(selected);
  }
  if (OCC_is_occurrence(object)) return false;
  switch (type_of(object)) {
    case EntityType::kPoint:
      return is_free_point(object);
    case EntityType::kLine:
    case EntityType::kArc:
    case EntityType::kSpline:
      // A curve has to be a routing segment; plain sketch or model curves of the same types are
      // refused.
      return IsSegment(object);
    case EntityType::kComponent:
    case EntityType::kControlPoint:
    case EntityType::kPort:
      return true;
    case EntityType::kSolid:
      return stock != kNullTag;
    case EntityType::kFeature:
      // Unlike a solid, for which any stock will do, a feature must be a sweep or swept one, and
      // its stock must not be overstock.
      return (ROUTE_is_route_sweep(object) || ROUTE_is_route_swept(object)) && stock &&
             !IsOverstock(stock);
    default:
      return false;
  }
}

bool to_line(Tag selected) {
  return ROUTE_is_zrk3_active(CONTEXT_ask_work_part()) && IsSegment(selected) &&
         !ES_ROUTE_is_segment_built_in_path(selected);
}

bool to_spline(Tag selected) {
  // Asks about the part that holds the segment, where to_line asks about the work part. The two
  // can answer differently for a segment outside the work part.
  return IsSegment(selected) && ROUTE_is_zrk3_active(PART_ask_part_of_object(selected)) &&
         !KXS::Formboard::FormboardAPI::GetInterface().IsFormboardSegment(selected) &&
         !BuiltInPathUpdater::IsBuiltInPathGeometry(selected);
}

bool to_subdividable_segment(Tag selected) {
  return ROUTE_validate_subseg_segment(selected) == ErrorCode::kOk;
}

bool to_gap(Tag selected) {
  return IsControlPoint(selected) && !GetReferencingGapArcSegments(selected).empty();
}

bool to_corner(Tag selected) {
  if (type_of(selected) == EntityType::kSpline) return ES_ROUTE_ask_segment_sbend_crnr(selected);
  // Two line segments must meet at the point, or it must be a constrained bend corner. With three
  // line segments the count fails, and only to_bend_angle can still let the point through.
  return IsControlPoint(selected) && !ROUTE_is_rcp_bend_seg_rcp(selected) &&
         (GetReferencingLineSegments(selected).size() == 2 || to_bend_angle(selected));
}

bool to_discontinuity(Tag selected) {
  return IsControlPoint(selected) && CountReferencingSegments(selected) >= 2 &&
         has_no_corner_but(selected, CornerType::kDiscontinuity);
}

bool to_cope(Tag selected) {
  if (!IsControlPoint(selected)) return false;
  // A set counts a stock once however many segments it runs through. Two segments that share stock
  // A give 1 and are refused; A on one and A and B on the other give 2 and pass.
  TagSet stocks;
  for (const Tag segment : GetReferencingSegments(selected)) {
    for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) stocks.insert(stock);
  }
  return stocks.size() >= 2 && has_no_corner_but(selected, CornerType::kCope);
}

bool to_bend_angle(Tag selected) { return ROUTE_is_rcp_constrained_bend_corner(selected); }

bool to_work_part_component(Tag selected) {
  return !IsDuctReinforcementStock(ROUTE_ask_object_stock(selected)) &&
         is_component_of_work_part(selected);
}

bool to_movable_part(Tag selected) {
  // Parts that carry fitting overstock and parts that are themselves the component of a stock are
  // left out.
  return OCC_ask_loaded_instance_of_part_occ(selected) && ROUTE_ask_object_in_work(selected) &&
         !AskComponentFittingOverstock(selected) && !ROUTE_stock_component_ask_stock(selected);
}

bool to_bare_segment(Tag selected) {
  // Only ordinary stock occupies a segment here. One that carries nothing but overstock, filler, a
  // space reservation or internal stock still counts as bare.
  return !is_in_stock_component_part(selected) && IsSegment(selected) &&
         !ROUTE_is_object_flexed(selected) &&
         std::ranges::none_of(ES_ROUTE_ask_segment_stock(selected), is_ordinary);
}

bool to_unreserved_segment(Tag selected) {
  return !is_in_stock_component_part(selected) && IsSegment(selected) &&
         !ROUTE_ask_segment_spaceReservation(selected);
}

bool to_coverable_object(Tag selected) {
  const Tag object = editable_object_in_work(selected);
  const Tag stock = ROUTE_ask_object_stock(object);
  // A segment qualifies even without stock. Any other object needs a stock, and duct reinforcement
  // does not count.
  return IsSegment(object) || (stock && !IsDuctReinforcementStock(stock));
}

bool to_bare_fitting(Tag selected) {
  if (is_in_stock_component_part(selected)) return false;
  if (type_of(selected) == EntityType::kComponent) {
    return !AskComponentFittingOverstock(selected) && !ROUTE_stock_component_ask_stock(selected) &&
           to_work_part_component(selected);
  }
  // The user may pick the thickened feature in place of the fitting. The overstock then leads to
  // the part that it is applied to, and that part must pass the component test.
  const Tag overstock = AskObjectFittingOverstock(selected);
  return is_feature(selected, RouteFeatureKind::kThicken) && overstock &&
         to_work_part_component(AskAppliedPart(overstock));
}

bool to_stock(Tag selected) {
  if (is_in_stock_component_part(selected)) return false;
  // One editable stock among those of the segment is enough. If there is none, the stock of the
  // object itself decides, and there a stock transition is refused as well.
  if (std::ranges::any_of(ES_ROUTE_ask_segment_stock(selected), is_ordinary_and_editable)) {
    return true;
  }
  const Tag stock = ROUTE_ask_object_stock(selected);
  return is_ordinary_and_editable(stock) && !IsStockTransition(stock);
}

bool to_overstock(Tag selected) {
  const Tag object = editable_object_in_work(selected);
  const Tag stock = ROUTE_ask_object_stock(object);
  // A segment is refused even if its stock is overstock, so the overstock has to be selected
  // through another of its objects.
  return !IsSegment(object) && IsOverstock(stock) && !ROUTE_is_object_flexed(stock);
}

bool to_space_reservation(Tag selected) {
  // This test and to_stock_transition share reservation_of and split its result by
  // IsStockTransition, so at most one of them holds for a selection.
  const Tag reservation = reservation_of(selected);
  return reservation && !IsStockTransition(reservation);
}

bool to_stock_transition(Tag selected) { return IsStockTransition(reservation_of(selected)); }

bool to_filler(Tag selected) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  // Internal and flexed fillers are not counted. Of three fillers, one internal and one flexed,
  // one is left and the test passes.
  const auto fillers = std::ranges::count_if(
      ROUTE_ask_segment_filler_stocks(object),
      [](Tag stock) { return !is_internal(stock) && !ROUTE_is_object_flexed(stock); });
  // Exactly one usable filler is accepted. Two give false at once, without a look at the object's
  // own stock, which is asked only when the count is 0.
  if (fillers > 0) return fillers == 1;
  return IsFillerStock(ROUTE_ask_object_stock(editable_object_in_work(selected)));
}

bool to_fitting_overstock(Tag selected) {
  const Tag object = editable_object_in_work(selected);
  // A component is asked for its overstock directly and must also belong to the work part; other
  // objects go through may_show_stock instead.
  if (type_of(object) == EntityType::kComponent) {
    return AskComponentFittingOverstock(object) && to_work_part_component(object);
  }
  return may_show_stock(object) && AskObjectFittingOverstock(object);
}

bool to_wind_catcher(Tag selected) { return is_feature(selected, RouteFeatureKind::kWindCatcher); }
bool to_joint_split(Tag selected) { return is_feature(selected, RouteFeatureKind::kJointSplit); }

bool to_platform(Tag selected) {
  return UI_ROUTE_is_loaded_platform_feature(ROUTE_ask_object_in_work(selected), false);
}

bool to_duct_reinforcement(Tag selected) {
  if (is_feature(selected, RouteFeatureKind::kDuctReinforcement)) return true;
  // With two or more stocks on the segment the test fails, even if the one that
  // ROUTE_ask_object_stock returns is a duct reinforcement.
  return ES_ROUTE_ask_segment_stock(selected).size() <= 1 &&
         IsDuctReinforcementStock(ROUTE_ask_object_stock(ROUTE_ask_object_in_work(selected)));
}

bool to_end_form(Tag selected) {
  if (is_in_stock_component_part(selected)) return false;
  // Only a stock whose end forms are loaded gets as far as the second question, so unloaded ones
  // are not offered.
  const Tag stock = stock_with_loaded_end_forms(selected);
  return stock && KXS::ROUTE_stock::StockHasEndForm(stock);
}

bool to_inactive_run(Tag selected) {
  const Tag run = run_of_segment(selected);
  return run && !ROUTE_run_is_active(run);
}

bool to_active_run(Tag selected) {
  const Tag run = run_of_segment(selected);
  return run && ROUTE_run_is_active(run);
}

bool to_run_member(Tag selected) {
  // The menu can open on several objects, but the owning runs are offered only when exactly one is
  // selected.
  if (!is_in_run_application() || SEL_PSCM_ask_persistent_count() != 1) return false;
  const Tag in_work = ROUTE_ask_object_in_work(selected);
  // When the selection has no object in work, the selected tag itself is tested.
  return IsValidObjectToGetOwningRuns(in_work ? in_work : selected);
}

}  // namespace applies
