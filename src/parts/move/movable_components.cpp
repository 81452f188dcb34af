// The rules by which Move Part takes or refuses a component.
#include "parts/move/movable_components.h"

#include "framework/services/picking.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/files.h"
#include "host/part/occurrences.h"
#include "host/routing/part_manager.h"
#include "host/routing/placement.h"
#include "host/routing/route_objects.h"
#include "host/routing/solver.h"
#include "host/routing/stock.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/ui/assembly_ui.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"

namespace {

// Decides which component a pick or a preselection hands to Move Part. The selection filter tests
// the picked object for loading, replaces it by the component that can really be repositioned, and
// judges that one further. The preselection does not climb: its first object is taken as it stands
// or refused, and accepting it may change the work part. Both ways share the loading test and the
// rule that leaves some components to routing, and both depend on the customer default for the
// move scope, which is read anew on each call.
constexpr int kAnywhereInAssembly = 1;

// Components may be moved anywhere in the assembly, and not only in the work part.
bool is_move_scope_anywhere() {
  return ask_customer_default_int("Assemblies_MoveComponentScope") == kAnywhereInAssembly;
}

// The part is tested for null first, so that the load state is asked of an existing part only.
bool is_loaded_enough(Tag part_occ) {
  const Tag part = OCC_ask_part_of_part_occ_tol(part_occ);
  return part != kNullTag &&
         !KXS::Part::Restricted::MinimalLoadState::IsPartMinimallyLoaded(part) &&
         OCC_ask_loaded_instance_of_part_occ(part_occ) != kNullTag;
}

// With the scope limited to the work part this is false, whatever the component.
bool is_left_to_routing(Tag part_occ) {
  return is_move_scope_anywhere() && COMPOS_exclude_routing_from_lowest_level_moves() &&
         COMPOS_is_routing_controlled(part_occ);
}

// Without a work occurrence, the root occurrence stands for the work part.
bool stands_for_work_part(Tag controller) {
  const Tag work_occ = CONTEXT_ask_work_occ();
  return work_occ != kNullTag ? controller == work_occ : OCC_is_root_part_occ(controller);
}

// Stricter than is_within_work_part. With work occurrence W, a component controlled by a
// sub-assembly S below W is refused here, while S, if controlled by W, is movable. The scope
// "anywhere" lifts that limit, but a controller is still needed.
bool is_movable(Tag part_occ) {
  const Tag controller = CONFG_ask_position_control(part_occ);
  return controller != kNullTag && (is_move_scope_anywhere() || stands_for_work_part(controller));
}

bool is_within_work_part(Tag controller) {
  const Tag work_occ = CONTEXT_ask_work_occ();
  return work_occ == kNullTag || controller == work_occ ||
         OCC_is_descendant_of_part_occ(controller, work_occ);
}

// The component itself or the nearest above it that can be moved, going up by `above`; or null.
Tag first_movable(Tag part_occ, Tag (*above)(Tag)) {
  while (part_occ != kNullTag && !is_movable(part_occ)) part_occ = above(part_occ);
  // Null when the climb ran past the top without meeting a movable component.
  return part_occ;
}

// A single pick climbs from controller to controller. For any other, the candidates are the
// component and its ancestors, less those that cannot be moved, and the nearest is taken.
Tag component_to_reposition(const SelectionCandidate& candidate) {
  const Tag picked = candidate.object;
  if (OCC_is_root_part_occ(picked)) return kNullTag;
  const Tag controller = CONFG_can_reposition_using_control(picked);
  // Judged on the picked object, before any climbing.
  if (controller == kNullTag || is_left_to_routing(picked) || !is_within_work_part(controller)) {
    return kNullTag;
  }
  const bool is_single_pick = candidate.reason == SelectionReason::kSelected;
  return first_movable(
      picked, is_single_pick ? CONFG_can_reposition_using_control : OCC_ask_parent_part_occ);
}

// The part comes first because the second message needs its name.
void require_loaded(Tag part_occ) {
  const Tag part = OCC_ask_part_of_part_occ_tol(part_occ);
  if (part == kNullTag) ERROR_raise(ErrorCode::kRouteDataNotLoaded);
  if (is_loaded_enough(part_occ)) return;
  ERROR_raise(ErrorCode::kRouteDataNotLoaded,
              formatted("%s part is minimally loaded", PART_ask_name_of_occ_part(part)));
}

Tag first_preselected() {
  const SEL_list_s& preselection = SEL_ask_persistent_list();
  if (preselection.empty()) return kNullTag;
  const Tag object = preselection.begin()->object;
  const bool is_root_part =
      OCC_is_occ_part(object) && object == KXS::Part::Context::GetCoreRootPartTag();
  return is_root_part || OCC_is_root_part_occ(object) ? kNullTag : object;
}

void warn_of_move_scope() {
  mtWarningDialog(
      "Move Part",
      KXS::System::L10N::Localize("MovePartWarningMessage",
                                  "Routing Part is not allowed to Move if the customer default for "
                                  "Move Component -> Scope is set to \"Anywhere in Assembly\" ",
                                  "NONE"));
}

// Leaves the work part alone if the controller already stands for it, or if it cannot be made the
// work part.
void work_in_controller_of(Tag part_occ) {
  const Tag controller = CONFG_ask_position_control(part_occ);
  if (!stands_for_work_part(controller) && UI_ASSY_can_set_work_part_with_message(controller)) {
    UI_ASSY_set_work_part(controller);
  }
}

}  // namespace

bool accept_movable_component(SelectionCandidate& candidate) {
  if (!OCC_is_part_occurrence(candidate.object) || !is_loaded_enough(candidate.object))
    return false;
  // Written back into the candidate, so the tests below and the caller deal with the replacement
  // and not with the picked object.
  candidate.object = component_to_reposition(candidate);
  if (candidate.object == kNullTag ||
      !UI_ROUTE_select_filter(candidate, Scope::kWorkPartAndBelow)) {
    return false;
  }
  const Tag part = OCC_ask_prototype_of_occ(candidate.object);
  return !OM_is_stub(part) && !ROUTE_is_stock_component_part(part) &&
         ROUTE_remap_root_occ_to_work_occ(candidate.object).in_work_part;
}

Tag take_preselected_component() {
  const Tag object = first_preselected();
  const bool is_component = OCC_is_part_occurrence(object);
  if (is_component) require_loaded(object);
  if (is_move_scope_anywhere()) warn_of_move_scope();

  const bool is_usable = is_component && !is_left_to_routing(object) &&
                         ROUTE_ask_object_in_work(object) != kNullTag &&
                         ROUTE_ask_object_stock(object) == kNullTag;
  // Has to happen before the pass is built, since MovePass keeps the work part that it finds at
  // construction.
  if (is_usable) work_in_controller_of(object);
  // Emptied for a refused object too.
  PSCM_remove_all_objects(kAllPscmClients);
  return is_usable ? object : kNullTag;
}
