/*
 * Finds the users of an object that belong to a part and are not occurrences, and tells whether
 * any of them is other than one known user.
 */
#include "host/geometry/references.h"

#include <algorithm>

#include "geometry/facets.h"
#include "host/system/objects.h"

Tags OM_ask_referencing_top_objects(Tag object) {
  Tags users = om::referrers(object);
  std::erase_if(users,
                [](Tag user) { return !om::read(user).part() || om::is_a<host::Proxy>(user); });
  return users;
}

bool ROUTE_is_object_referenced_by_others(Tag object, Tag known_user) {
  return std::ranges::any_of(OM_ask_referencing_top_objects(object),
                             [=](Tag user) { return user != known_user; });
}
