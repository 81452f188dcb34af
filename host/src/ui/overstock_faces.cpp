// The block command that chooses the faces of a fitting to which overstock is applied.
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/qualification.h"
#include "host/ui/selection_dialogs.h"
#include "routing/model/part_manager.h"
#include "ui/block_commands.h"

namespace {

Response select_overstock_faces(const host::BlockCall&) {
  const Tag part = CONTEXT_ask_work_part();
  GraphicsSelection selection;
  SEL_set_defaults(selection, Gestures::kSelectMany);
  SEL_enable_triples(selection.mask, {{EntityType::kSolid, kFaceSubtype, MaskDetail::kAnyFace}});
  const ScopeExit unhighlight{[&selection] { SEL_free_list(selection.list); }};
  for (const Tag face : ROUTE_ask_overstock_faces(part)) {
    const Tag shown = ASSY_get_occ_in_work_occ(face);
    SEL_add_to_list(selection.list, shown);
    SEL_highlight_single(shown);
  }

  const SelectionScope scope{Scope::kWorkPart};
  if (SEL_select_class("Select the faces to cover", "Overstock Faces", selection) !=
      ClassSelectionResponse::kOk) {
    return Response::kCancel;
  }
  Tags faces = selection.list.tags();
  for (Tag& face : faces) face = OCC_ask_prototype_of_occ(face);
  om::edit<host::PartManager>(host::ensure_part_manager(part))->overstock_faces = faces;
  return Response::kOk;
}

const host::BlockCommand kOverstockFaces{"KXS::RoutingUI::OverstockFaces", select_overstock_faces};

}  // namespace
