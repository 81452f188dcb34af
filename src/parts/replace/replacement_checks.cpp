// The checks of Replace Part before a part is replaced.
#include "parts/replace/replacement_checks.h"

#include <algorithm>

#include "host/journal/parts.h"
#include "host/part/files.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/ui/messages.h"

namespace {

// Lets the checks take occurrences and instances in one list; an object that is not an occurrence
// is treated as an instance.
Tag part_occ_of(Tag object) {
  return OCC_is_occurrence(object) ? object : OCC_ask_part_occ_of_instance(object);
}

// A terminal port alone is not enough: it must have a control point, and at least one segment must
// refer to that point. A port without a control point counts as not modeled.
bool is_modeled_terminal(Tag port) {
  if (!KXS::Routing::IsTerminalPort(port)) return false;
  const Tag rcp = ROUTE_ask_rcp_at_term_port(port);
  return rcp != kNullTag && !KXS::Routing::GetReferencingSegments(rcp).empty();
}

// A stub has a tag but is not loaded, so testing for the null tag alone would not do.
bool is_loaded(Tag part) { return part != kNullTag && !OM_is_stub(part); }

}  // namespace

bool route_replace_part_has_modeled_terminals(std::span<const Tag> objects) {
  return std::ranges::any_of(objects, [](Tag object) {
    return std::ranges::any_of(KXS::Routing::GetPortsOfPartOccurrence(part_occ_of(object)),
                               is_modeled_terminal);
  });
}

UnloadedPart route_replace_part_unloaded_warning(Tag part) {
  // The state is asked again after loading, because only a part that is then fully loaded passes
  // silently. One that is still partly loaded leads to the question, like a part that is not
  // loaded.
  if (is_loaded(part) && PART_partially_loaded(part)) {
    journaled<VQOpen::BasePart>().LoadFully(part);
  }
  if (is_loaded(part) && !PART_partially_loaded(part)) return UnloadedPart::kLoaded;

  const Response answer =
      mtWarningDialog("Part replace warning",
                      {"The part chosen for replacement is unloaded.",
                       "Replacing the unloaded part will unroute the connection and unassign the "
                       "component.",
                       "Replaced part position may not match with unloaded part.",
                       "Do you want to continue replacement?"},
                      {{"Yes", Response::kYes}, {"##198No", Response::kNo}});
  // Any answer other than Yes skips the part, so closing the dialog in another way does not
  // replace it.
  return answer == Response::kYes ? UnloadedPart::kReplace : UnloadedPart::kSkip;
}
