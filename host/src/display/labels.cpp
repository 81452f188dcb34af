// Where the graphics window puts what belongs to an object.
#include "host/display/labels.h"

#include <optional>

#include "host/geometry/box.h"
#include "host/geometry/curves.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/stock.h"

namespace {

// A stock's body has no faces of its own here, so the stock's middle segment stands in.
std::optional<Vec3> middle_of_stock(Tag object) {
  const Tag stock = OCC_is_part_occurrence(object) ? kNullTag : ROUTE_ask_object_stock(object);
  const Tags segments = stock ? ROUTE_stock_ask_segments(stock) : Tags{};
  if (segments.empty()) return std::nullopt;
  return DSS_ask_label_position(ASSY_get_occ_in_work_occ(segments[segments.size() / 2]));
}

}  // namespace

Vec3 DSS_ask_label_position(Tag object) {
  if (EVC_is_curve(object)) return EVC_initialize(object).at_fraction(0.5).point;
  // A report may number each of many thousands of stock bodies, which have no extent to measure.
  const bool is_body = RM_ask_entity_type(object) == EntityType::kSolid &&
                       RM_ask_entity_subtype(object) == kBodySubtype;
  if (is_body) {
    if (const std::optional<Vec3> middle = middle_of_stock(object)) return *middle;
  }
  Box box;
  BOX_add_object(box, object);
  if (!box.empty()) return box.centre();
  if (!is_body) {
    if (const std::optional<Vec3> middle = middle_of_stock(object)) return *middle;
  }
  return OCC_ask_transform_of_occ(object).origin;
}
