// The host's own commands for assemblies: Reposition Component, the choice of a placement
// object, the work part and the deforming of flexible components.
#include "host/ui/assembly_ui.h"

#include "host/geometry/update.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"
#include "routing/placement/attached_routing.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/block_commands.h"

namespace {

/// Its data receives the object, and the place of the pick in the work part's coordinates.
Response select_placement_object(const host::BlockCall& call) {
  // Edges are enabled on top of the standard types, so a part can be placed on an edge as well.
  SelectionMask mask;
  SEL_enable_all_std_types(mask);
  SEL_enable_all_edges(mask);
  const SingleSelection selection = SEL_select_single_object(
      "Select an object to place the part on", "Placement Object", Scope::kAnyInAssembly, mask);
  // Any other outcome counts as a cancel and leaves the caller's PickedObject untouched. On
  // success the pick is converted from the displayed part's coordinates, since the two parts may
  // differ.
  if (selection.response != SingleSelectionResponse::kObjectSelected) return Response::kCancel;

  *std::get<PickedObject*>(call.data) = {
      selection.picked.object, CONTEXT_adjust_point(selection.picked.pick.position,
                                                    Space::kDisplayedPart, Space::kWorkPart)};
  return Response::kOk;
}

// Its construction at program start registers the body, so that opening the command by this class
// name runs the selection.
const host::BlockCommand kPlacementObjectSelection{"KXS::RoutingUI::PlacementObjectSelection",
                                                   select_placement_object};

}  // namespace

bool UI_ASSY__any_components() {
  return !ASSY_find_immediate_old_comps(CONTEXT_ask_root_part()).empty();
}

Response UI_ASSY_reposition_create_dialog(Tag part_occ) {
  // The dialog's fields write into these variables, which therefore have to outlive it.
  Vec3 shift;
  double degrees = 0.0;
  Dialog dialog{.title = "Reposition Component",
                .items = {item::real("DX", shift.x), item::real("DY", shift.y),
                          item::real("DZ", shift.z), item::real("Angle about Z", degrees)}};
  const Response response = mtDialogExtended(dialog);
  // Nothing moves unless the user confirms.
  if (response != Response::kOk) return response;

  // The shift is added to the origin and the rotation is applied to the axes alone, so the
  // component turns about its own origin. With the origin at (100, 0, 0), DX 10 and 90 degrees, it
  // ends at (110, 0, 0) and is not swung around the work part's origin.
  const Transform now = OCC_ask_transform_in_work(part_occ);
  ASSY_reposition_in_work_part(
      part_occ, {now.origin + shift, Matrix3::rotation(kZAxis, to_radians(degrees)) * now.axes});
  UPDATE_do_update();
  return response;
}

bool UI_ASSY_can_set_work_part_with_message(Tag part_occ) {
  // The question is put to the prototype, since being a template belongs to the part and not to
  // its occurrence. The message appears only when the answer is false.
  if (!PART_is_family_template(OCC_ask_prototype_of_occ(part_occ))) return true;
  mtErrorDialog("Set Work Part", "A family template cannot be the work part.");
  return false;
}

void UI_ASSY_set_work_part(Tag part_occ) { CONTEXT_set_work_occ(part_occ); }

void UI_FLEX_deform_part_occ_in_work_part(Tag part_occ, bool) {
  // Comes first, so that a failure raised here leaves nothing recorded and nothing attached.
  host::fault_point("deform");
  host::record("deform " + host::labels_of({part_occ}));
  host::attach_to_component(part_occ, host::ComponentAttachment::Kind::kFlexFeature);
}
