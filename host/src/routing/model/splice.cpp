// A splice is only a flag here: the stand-in has no wires that it could join.
#include "host/routing/splices.h"
#include "routing/model/route_object.h"

bool KXS::Routing::Electrical::IsSpliceRelatedObject(Tag object) {
  return host::has_flag(object, host::Flag::kSplice);
}
