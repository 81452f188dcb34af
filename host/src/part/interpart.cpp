// Links between parts, found through the index of who refers to whom.
#include "host/part/interpart.h"

#include "host/geometry/frames.h"
#include "part/model.h"
#include "part/model_link.h"

Tags XFORM_ask_xforms_using_instance(Tag instance) {
  TagSet xforms;
  for (const Tag occurrence : OCC_ask_part_occs_of_instance(instance)) {
    for (const Tag user : om::referrers(occurrence)) {
      if (XFORM_ask_assy_context(user)) xforms.insert(user);
    }
  }
  return {xforms.begin(), xforms.end()};
}

Tags OCC_ask_part_occs_of_part(Tag part) {
  Tags occurrences = host::occurrences_of_part(part);
  std::erase_if(occurrences, OCC_is_root_part_occ);
  return occurrences;
}

Tags KXS::Assy::Core::ModelLink::GetAllActiveModelLinksReferencingTarget(Tag part_occ) {
  Tags links = om::referrers<host::ModelLink>(part_occ);
  std::erase_if(links, [](Tag link) { return !om::read<host::ModelLink>(link).active; });
  return links;
}
