// Entity types, and finding a part's entities by them.
#include "host/part/entity_types.h"

#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "part/model.h"

Tags host::own_entities(Tag part) {
  Tags entities = om::objects_in(part);
  std::erase_if(entities, [](Tag object) {
    return !RM_is_entity(object) || OCC_is_occurrence(object) || OCC_is_instance(object);
  });
  return entities;
}

EntityType RM_ask_entity_type(Tag object) { return om::detail::entity_type(object); }
int RM_ask_entity_subtype(Tag object) { return om::read(object).subtype(); }

TypeAndSubtype RM_ask_entity_type_and_subtype(Tag object) {
  return {RM_ask_entity_type(object), RM_ask_entity_subtype(object)};
}

bool RM_ask_alive_state(Tag object) { return om::is_alive(object); }

bool RM_is_entity(Tag object) {
  return om::is_alive(object) && RM_ask_entity_type(object) != EntityType::kNone;
}

bool RM_is_entity_displayable(Tag object) {
  return om::is_alive(object) && RM_is_type_displayable(RM_ask_entity_type(object));
}

bool RM_is_type_displayable(EntityType type) {
  using enum EntityType;
  switch (type) {
    case kPoint:
    case kLine:
    case kArc:
    case kConic:
    case kSpline:
    case kDraftingEntity:
    case kCoordinateSystem:
    case kComponent:
    case kSolid:
    case kDisplayHandle:
    case kTabularNote:
    case kControlPoint:
    case kPort:
    case kSegment:
    case kAnchor:
      return true;
    default:
      return false;
  }
}

Tag RM_ask_current_part() { return CONTEXT_ask_work_part(); }

Tags RM_cycle_entities_by_type(Tag part, EntityType type) {
  if (type == EntityType::kInstance) return ASSY_find_immediate_old_comps(part);
  if (type == EntityType::kComponent) {
    const Tag root = OCC_ask_root_of_occ_part(part);
    return root == kNullTag ? Tags{} : OCC_ask_children_of_part_occ(root);
  }
  return om::objects_of_type(part, type);
}

Tags RM_start_type_cycle_in_part(Tag part, EntityType type) {
  const bool components = type == EntityType::kComponent;
  Tags found = components ? Tags{} : RM_cycle_entities_by_type(part, type);
  OCC_apply_to_part_occ_tree(OCC_ask_root_of_occ_part(part), [&](Tag part_occ) {
    if (OCC_is_root_part_occ(part_occ)) return true;
    if (components) {
      found.push_back(part_occ);
    } else if (const Tag child = OCC_ask_part_of_part_occ_tol(part_occ)) {
      for (const Tag entity : RM_cycle_entities_by_type(child, type)) {
        found.push_back(OCC_establish_occurrence(part_occ, entity));
      }
    }
    return true;
  });
  return found;
}
