// The filters of the electrical buttons.
#include "framework/shell/preconditions/electrical_filters.h"

#include "host/geometry/annotation.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"

namespace {

// The annotation context of the labels on formboard drawings.
constexpr int kFormboardLabelContext = 4;

// The null tag for an occurrence, which the commands do not edit.
Tag own_object_in_work(Tag selected) {
  const Tag object = ROUTE_ask_object_in_work(selected);
  return object && !OCC_is_occurrence(object) ? object : kNullTag;
}

bool is_of_type(Tag object, EntityType type) { return RM_ask_entity_type(object) == type; }

}  // namespace

bool is_twistable(Tag selected) {
  const Tag object = own_object_in_work(selected);
  if (!object ||
      !(is_of_type(object, EntityType::kSolid) || is_of_type(object, EntityType::kFeature))) {
    return false;
  }
  const Tag stock = ROUTE_ask_object_stock(object);
  return stock && !ES_ROUTE_ask_stock_data_is_bundle(KXS::Routing::GetStockData(stock));
}

bool is_fold_segment(Tag selected) {
  const Tag object = own_object_in_work(selected);
  return object && is_of_type(object, EntityType::kSpline) && ROUTE_is_fold_segment(object);
}

bool is_segment_in_work(Tag selected) {
  return KXS::Routing::IsSegment(ROUTE_ask_object_in_work(selected));
}

bool is_path_length_label(Tag selected) {
  return KXS::Annot::LabelObject::IsLabel(selected) &&
         KXS::Annot::LabelObject::AskContextType(selected) == kFormboardLabelContext;
}
