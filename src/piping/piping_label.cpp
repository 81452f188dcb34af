// Create Piping Label: the user selects symbols and segments of the schematic, and the routing
// model labels each of them.
#include "framework/services/undo_marks.h"
#include "host/routing/piping_labels.h"
#include "piping/object_selection.h"
#include "piping/piping_tools.h"

ClassSelectionResponse route_piping_create_label() {
  if (!ROUTE_pip_lbl_init_formats()) return ClassSelectionResponse{};
  // The mark stays when the user cancels.
  set_visible_undo_mark("Create Piping Label");
  const PipingSelection selection = piping_select_objects(
      "Symbol and/or segment selection", "Select symbols and/or segments", Scope::kWorkPart);
  if (selection.response == ClassSelectionResponse::kOk) ROUTE_pip_lbl_create(selection.objects);
  return selection.response;
}
