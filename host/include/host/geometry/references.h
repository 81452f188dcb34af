// Who uses an object.
#pragma once

#include "host/system/tag.h"

// Objects of the model, oldest first: neither occurrences nor what is only displayed.
Tags OM_ask_referencing_top_objects(Tag object);
inline int OM_count_referencing_top_objects(Tag object) {
  return static_cast<int>(OM_ask_referencing_top_objects(object).size());
}
bool ROUTE_is_object_referenced_by_others(Tag object, Tag known_user);
