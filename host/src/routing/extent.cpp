// The bounding box of routing objects.
#include "host/routing/extent.h"

#include "host/part/occurrences.h"
#include "host/routing/stock.h"
#include "part/model.h"

namespace {

// One box is grown over a mix of objects. A part occurrence is walked as a tree, adding each
// part's own entities under the transform of its occurrence. Other live objects are added by their
// prototype's geometry, placed by the object's own transform, and stock is measured by its
// segments.
void add_entity(Box& box, Tag entity, const Transform& placement) {
  const bool is_stock = KXS::Routing::IsStock(entity);
  for (const Tag shape : is_stock ? ROUTE_stock_ask_segments(entity) : Tags{entity}) {
    BOX_add_object(box, shape, placement);
  }
}

void add_component(Box& box, Tag component) {
  OCC_apply_to_part_occ_tree(component, [&](Tag part_occ) {
    // An occurrence without a part adds nothing and does not end the walk.
    if (const Tag part = OCC_ask_part_of_part_occ_tol(part_occ); part != kNullTag) {
      const Transform placement = OCC_ask_transform_in_work(part_occ);
      for (const Tag entity : host::own_entities(part)) BOX_add_object(box, entity, placement);
    }
    return true;
  });
}

}  // namespace

Box ROUTE_get_objs_bounding_box(std::span<const Tag> objects) {
  Box box;
  for (const Tag object : objects) {
    if (OCC_is_part_occurrence(object)) {
      add_component(box, object);
    } else if (om::is_alive(object)) {
      add_entity(box, OCC_ask_prototype_of_occ(object), OCC_ask_transform_in_work(object));
    }
  }
  return box;
}
