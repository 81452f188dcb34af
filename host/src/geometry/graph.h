// Walks over the graph of parents and children.
#pragma once

#include <functional>

#include "host/system/objects.h"

namespace host {

// The objects that follow `object`, in order of creation.
Tags followers_of(Tag object);

// What `next` reaches from `start` in at most `levels` steps: each once, the nearer first.
Tags reachable(Tag start, int levels, const std::function<Tags(Tag)>& next);

// Changes `object` through its facet `Facet`.
template <class Facet, class Change>
void edit_facet(Tag object, Change change) {
  const auto edited = om::edit<om::Object>(object);
  change(dynamic_cast<Facet&>(*edited));
}

}  // namespace host
