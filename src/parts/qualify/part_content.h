// What a part that is being qualified holds, and the upkeep of its cross sections.
#pragma once

#include "host/part/entity_types.h"
#include "host/routing/terminal_arrays.h"

inline bool has_entities(Tag part, EntityType type) {
  return !RM_cycle_entities_by_type(part, type).empty();
}

Tags built_in_paths_of(Tag part);

// The port terminal arrays that refer to the object; their terminals are theirs to name and delete.
inline int route_count_port_array_users(Tag object) {
  return ROUTE_count_term_port_array_users(object);
}

// False for a cross section or an anchor that belongs to stock which is laid in the part.
bool route_qualify_is_free_cs_or_anchor(Tag object);

void route_qualify_hide_cs_curves(Tag cross_section);
// Of every cross section of the work part.
void route_qualify_show_all_cs_curves();

// Takes it out of its stock data first. Its curves stay, and are shown again.
void route_qualify_delete_cross_section(Tag cross_section);
// Also deletes the stock data that has no other cross sections.
void delete_cross_sections_with_stock_data(const Tags& cross_sections);
