// What kind of entity an object is, and the entities of one kind in a part. An entity occurrence
// answers for its prototype.
#pragma once

#include "host/geometry/smart_objects.h"
#include "host/system/tag.h"

/// The subtype of every part occurrence but a root.
inline constexpr int kComponentSubtype = 1;

struct TypeAndSubtype {
  EntityType type = EntityType::kNone;
  int subtype = 0;
};

// These raise for the null tag and for a dead one.
EntityType RM_ask_entity_type(Tag object);
int RM_ask_entity_subtype(Tag object);
TypeAndSubtype RM_ask_entity_type_and_subtype(Tag object);

// These are false for the null tag and for a dead one.
bool RM_ask_alive_state(Tag object);
/// True for an object that has an entity type.
bool RM_is_entity(Tag object);
inline bool RM_is_object(Tag object) { return RM_is_entity(object); }
/// True for a kind of entity that the graphics window draws.
bool RM_is_entity_displayable(Tag object);
bool RM_is_type_displayable(EntityType type);
inline bool RM_is_valid_displayable_entity(Tag object) { return RM_is_entity_displayable(object); }

/// The part that new objects go into: the work part.
Tag RM_ask_current_part();

/// The part's own entities of one type, oldest first. Its components are the immediate ones.
Tags RM_cycle_entities_by_type(Tag part, EntityType type);
inline Tags ES_cycle_entities_by_type(Tag part, EntityType type) {
  return RM_cycle_entities_by_type(part, type);
}
/// The same, followed by the occurrences of such entities in all its loaded components.
Tags RM_start_type_cycle_in_part(Tag part, EntityType type);
