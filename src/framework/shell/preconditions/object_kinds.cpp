// Small questions about a selected object.
#include "framework/shell/preconditions/object_kinds.h"

#include "host/geometry/references.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/part_manager.h"
#include "host/routing/stock.h"

// Answers questions about a tag by looking up its type, stock, part or referrers. The type lookup
// underlies the tests for stock and for referrers, and gives kNone before asking for a type when
// the tag is no object, so those tests need no check of their own.
EntityType type_of(Tag object) {
  return RM_is_object(object) ? RM_ask_entity_type(object) : EntityType::kNone;
}

bool may_show_stock(Tag object) {
  const EntityType type = type_of(object);
  return type == EntityType::kSolid || type == EntityType::kFeature ||
         type == EntityType::kComponent;
}

Tag stock_with_loaded_end_forms(Tag object) {
  using namespace KXS::ROUTE_stock;
  const Tag stock = ROUTE_ask_object_stock(object);
  // Loading is tested on the source stock, but the object's own stock is returned.
  return stock && IsComponentStockFullyLoaded(GetSourceStock(stock)) ? stock : kNullTag;
}

bool is_in_stock_component_part(Tag object) {
  return object && ROUTE_is_stock_component_part(PART_ask_part_of_object(object));
}

bool is_component_of_work_part(Tag object) {
  const Tag instance =
      OCC_is_part_occurrence(object) ? OCC_ask_instance_of_part_occ(object) : kNullTag;
  return instance && PART_ask_part_of_object(instance) == CONTEXT_ask_work_part();
}

Tags referrers_of_type(Tag object, EntityType type) {
  Tags referrers = OM_ask_referencing_top_objects(OCC_ask_prototype_of_occ(object));
  // Erasing in place keeps the remaining referrers in the order they came.
  std::erase_if(referrers, [type](Tag referrer) { return type_of(referrer) != type; });
  return referrers;
}
