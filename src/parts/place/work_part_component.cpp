// A loaded part becomes a component of the work part, at the origin, for a command that then
// places it.
#include "host/display/redraw.h"
#include "host/journal/parts.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/ui/messages.h"
#include "parts/place/place_part.h"

namespace {

// A part that holds the work part, at any depth, would hold itself.
bool would_hold_itself(Tag part) {
  const Tag added = PART_ask_occ_part_of_part(part);
  const Tag work = PART_ask_occ_part_of_part(CONTEXT_ask_work_part());
  return added == work || OCC_is_descendant(added, work);
}

}  // namespace

Tag route_add_component_to_work_part(Tag part, const CharxMap& charx, const std::string& name) {
  const int layer = ROUTE_ask_app_view_part_layer(ROUTE_ask_current_app_view());
  if (would_hold_itself(part)) {
    mtErrorDialog("Place Part Error",
                  "A part cannot be added to itself.  Please add this part to another part.");
    return kNullTag;
  }

  const SuppressedDisplay suppressed;
  std::string reference_set = ROUTE_FindRefsetNameInCharx(charx);
  if (reference_set.empty()) reference_set = "None";
  const Tag part_occ = journaled<VQOpen::Assemblies::ComponentAssembly>().AddComponent(
      PART_ask_occ_part_of_part(CONTEXT_ask_work_part()), part, Transform{},
      {.name = name, .reference_set = reference_set, .layer = layer});
  return OCC_ask_instance_of_part_occ(part_occ);
}
