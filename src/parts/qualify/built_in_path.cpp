// The Built-in Path dialog: which curves of a part the path through it follows.
#include "framework/services/model_update.h"
#include "host/journal/qualification.h"
#include "host/part/context.h"
#include "parts/qualify/curve_selection.h"
#include "parts/qualify/editors.h"

using namespace VQOpen::Routing;

// Lets the user choose the curves of a built-in path, new or existing, and stores them. A new path
// is created before the selection, which starts from the path's present curves, and is deleted
// again if the selection is given up.
Response route_built_in_path(Tag& path) {
  const bool is_new = path == kNullTag;
  const char* const title = is_new ? "Built-in Path" : "Edit Built-in Path";
  const Tag edited =
      is_new ? journaled<BuiltInPathCollection>().CreateBuiltInPath(CONTEXT_ask_work_part(), {})
             : path;

  const std::optional<Tags> curves = select_curves("Select Built-in Path curves", title,
                                                   journaled<BuiltInPath>().GetCurves(edited));
  if (!curves) {
    if (is_new) delete_and_update(edited);
    return Response::kBack;
  }
  journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, title);
  journaled<BuiltInPath>().SetCurves(edited, *curves);
  // The caller's tag is set only here, so after Back it still holds what was passed in.
  path = edited;
  journaled<VQOpen::Update>().LogForUpdate(edited);
  update_to_newest_mark();
  return Response::kOk;
}
