#include "host/geometry/references.h"

#include "host/geometry/frames.h"
#include "host/system/objects.h"

Tags OM_ask_referencing_top_objects(Tag object) { return om::referrers(object); }

// A coordinate system is its own feature here.
bool DATUM_CSYS_is_csys_frec(Tag object) {
  return om::read(object).entity_type() == EntityType::kCoordinateSystem &&
         CSYSTEM_ask_datum_csys_flag(object);
}
