// The route manager's operations on placed parts.
#include "host/journal/route_manager.h"
#include "host/part/assembly.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/part_library.h"
#include "host/routing/placement.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "journal/call_text.h"
#include "routing/model/run_handover.h"
#include "routing/model/stock.h"
#include "routing/placement/stock_seating.h"

namespace VQOpen::Routing {
namespace {

// Shared ending of both FinishReplacement versions. An empty reference set name stands for the
// entire part, and the component is put into the stock after its reference set has been chosen.
void finish_replacement(Tag component, const std::string& reference_set) {
  OCC_set_ref_set_used(component, reference_set.empty() ? kEntirePartReferenceSet : reference_set);
  ROUTE_set_part_in_stock(component);
}

}  // namespace

void RouteManager::RepositionPart(Tag part, Tag part_occ, const Transform& transform) const {
  // The journal records the origin of the transform but not its rotation; the full transform goes
  // to the reposition call.
  note(host::journal_call("RepositionPart", part, part_occ, transform.origin));
  ROUTE_reposition_part_occ(part_occ, transform);
}

void RouteManager::SetPartInStock(Tag part, Tag part_occ) const {
  note(host::journal_call("SetPartInStock", part, part_occ));
  ROUTE_set_part_in_stock(part_occ);
}

void RouteManager::ConnectPart(Tag part, Tag part_occ) const {
  note(host::journal_call("ConnectPart", part, part_occ));
  ROUTE_connect_part(part_occ);
}

void RouteManager::DisconnectPart(Tag part, Tag part_occ) const {
  note(host::journal_call("DisconnectPart", part, part_occ));
  ROUTE_disconnect_part(part_occ);
}

// Finds a part by its characteristics. Finding no match is an ordinary outcome and gives kNullTag,
// so callers must test the result.
Tag RouteManager::LoadPartByList(Tag part, const CharacteristicList& list) const {
  note(host::journal_call("LoadPartByList", part));
  try {
    return ROUTE_LoadPartByCharx(list.GetCharacteristics());
  } catch (const KXS::Error::Exception& error) {
    // Any other error is thrown on unchanged, so a real failure is not mistaken for an empty
    // search.
    if (error.askCode() != ErrorCode::kRouteNoMatchingPart) throw;
    return kNullTag;
  }
}

Tag RouteManager::SubstituteComponent(Tag part, Tag component, Tag new_part,
                                      const ComponentSettings& settings) const {
  note(host::journal_call("SubstituteComponent", part, component, new_part,
                          std::string_view{settings.name}, std::string_view{settings.reference_set},
                          settings.layer));
  // The new component takes the old one's place in the stock before any update runs: an update in
  // between would join the stock across the gap and cut it again, remaking the stocks beside it
  // without what was set on them, such as their reference ids and run positions.
  const Tags interior = host::unplug_from_stock(component);
  // Filled during the substitution and passed on by tell_of after the new component is seated in
  // the stock, so whoever is told finds the finished arrangement.
  host::RunHandover handover;
  const Tag added = host::substitute_component_in_runs(component, new_part, settings, handover);
  // The interior taken from the old component is given to the new one before it is set in the
  // stock. Component and stock are thus never joined without it.
  host::set_interior(interior, added);
  ROUTE_set_part_in_stock(added);
  host::tell_of(handover);
  return added;
}

void RouteManager::UpdateComponent(Tag part, Tag component) const {
  note(host::journal_call("UpdateComponent", part, component));
  // Does the same work as ConnectPart; the two differ in their journal line.
  ROUTE_connect_part(component);
}

// The old component is named for the journal; the work is done on the new component alone.
void RouteManager::FinishReplacement(Tag part, Tag old_component, Tag component,
                                     const std::string& reference_set) const {
  note(host::journal_call("FinishReplacement", part, old_component, component,
                          std::string_view{reference_set}));
  finish_replacement(component, reference_set);
}

// Same result as the shorter version. The extra flag is recorded in the journal and does not
// change what is done.
void RouteManager::FinishReplacement(Tag part, Tag old_component, Tag component,
                                     const std::string& reference_set, bool kept_origin) const {
  note(host::journal_call("FinishReplacement", part, old_component, component,
                          std::string_view{reference_set}, kept_origin));
  finish_replacement(component, reference_set);
}

// Removes what it can and reports the first problem at the end. An entry that is dead, is not a
// part occurrence or belongs to another part is skipped, and the loop goes on. With three entries
// of which the second is invalid, the first and third are removed and kRouteInvalidObject is
// returned. An empty span gives kOk.
ErrorCode RouteManager::RemoveParts(Tag part, std::span<const Tag> part_occs) const {
  note(host::journal_call("RemoveParts", part, Tags{part_occs.begin(), part_occs.end()}));
  ErrorCode status = ErrorCode::kOk;
  for (const Tag part_occ : part_occs) {
    // The liveness test comes first, because the other two ask questions of the object. It is made
    // at each turn, not once up front, so it sees what earlier removals have done.
    if (!om::is_alive(part_occ) || !OCC_is_part_occurrence(part_occ) ||
        PART_ask_part_of_object(part_occ) != part) {
      if (status == ErrorCode::kOk) status = ErrorCode::kRouteInvalidObject;
      continue;
    }
    // Disconnecting needs the occurrence, so it has to come before the component is removed.
    ROUTE_disconnect_part(part_occ);
    ASSY_remove_component(part_occ);
  }
  return status;
}

}  // namespace VQOpen::Routing
