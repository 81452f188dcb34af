// The Coordinate System dialog: designates the datum by which a part is laid on a formboard.
#include "host/geometry/frames.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/qualification.h"
#include "host/ui/selection_dialogs.h"
#include "parts/qualify/editors.h"

namespace {

// Lets the user pick one datum coordinate system of the work part and makes it the designated one
// of the part that owns it. The filter passes only datum coordinate systems that have no
// designation yet, and nothing is changed until a pick is confirmed. Occurrences are turned into
// their prototypes both in the filter and in the result, so the designation is tested and set on
// the same object.
bool route_csys_filter(Tag candidate, const SEL_list_s& selected) {
  // Once something is selected, only an object already in the list passes, so a second coordinate
  // system cannot join the first.
  if (!selected.empty() && !SEL_find_in_list(selected, candidate)) return false;
  const Tag csys = OCC_ask_prototype_of_occ(candidate);
  return CSYSTEM_ask_datum_csys_flag(csys) && !KXS::Routing::DoesCSysHaveDesignation(csys);
}

// The null tag unless the user confirms one.
Tag select_csys(std::string_view title) {
  GraphicsSelection selection;
  SEL_set_defaults(selection, Gestures::kSingle, [&selection](SelectionCandidate& candidate) {
    return route_csys_filter(candidate.object, selection.list);
  });
  KXS::SEL::FilterManager::EnableInFilter(selection.mask,
                                          KXS::SEL::FilterManager::kCoordinateSystems);
  // Runs after the return value is computed, so the list is still intact when its first object is
  // read.
  const ScopeExit unhighlight{[&selection] { SEL_free_list(selection.list); }};
  const SelectionScope scope{Scope::kWorkPart};

  const auto response = SEL_select_class("Select Coordinate System", title, selection);
  if (response != ClassSelectionResponse::kOk || selection.list.empty()) return kNullTag;
  return OCC_ask_prototype_of_occ(selection.list.begin()->object);
}

}  // namespace

Response route_coordinate_system(Tag& csys) {
  const char* const title = csys == kNullTag ? "Coordinate System" : "Edit Coordinate System";
  const Tag selected = select_csys(title);
  if (selected == kNullTag) return Response::kBack;

  // Set only after a confirmed pick, so giving up leaves no undo mark and the caller's tag as it
  // was.
  journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, title);
  journaled<VQOpen::Routing::RouteManager>().SetDesignatedCsys(KXS::Part::GetPartOfObject(selected),
                                                               selected);
  csys = selected;
  return Response::kOk;
}
