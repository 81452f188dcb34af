// The way into the routing object selection: the preselection first, and the dialog only when that
// does not settle it.
#include "framework/services/object_selection/select_objects.h"

#include "framework/services/highlighting.h"
#include "framework/services/host_arrays.h"
#include "framework/services/object_selection/length_report.h"
#include "framework/services/object_selection/selection_dialog.h"
#include "framework/services/object_selection/tracked_selection.h"
#include "framework/services/picking.h"
#include "host/part/entity_types.h"
#include "host/routing/features.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "host/undo/undo.h"

namespace {

// Sorts the persistent selection into objects the request can use and the rest. If usable ones
// remain they take the dialog's place, and are either reported on or returned highlighted;
// otherwise the dialog runs. Whether the user still wants to hear of unsupported objects is
// remembered across calls. The overload with plain pointers only converts its arguments and
// results around the other one.
constexpr Response kOkAlways = response_of(0);

// Until the user answers "OK Always" once.
bool tells_of_unsupported_objects = true;

struct Preselection {
  SEL_list_s qualified;
  bool has_unsupported = false;
};

// Such a feature comes along with a pick without being meant.
bool is_foreign_feature(const SEL_selected_object_s& entry) {
  return entry.type == EntityType::kFeature && !ROUTE_is_route_sweep(entry.object) &&
         !ROUTE_is_route_swept(entry.object);
}

bool qualifies(SelectionCandidate& candidate, const ObjectRequest& request) {
  // The filter goes first because it may replace the candidate's object, and the later tests must
  // judge the replacement.
  return UI_ROUTE_select_filter(candidate, request.scope) &&
         ROUTE_is_route_object(ROUTE_ask_object_in_work(candidate.object)) &&
         has_any(request.kinds, route_kind_of(RM_ask_entity_type(candidate.object)));
}

Preselection sort_out_preselection(const ObjectRequest& request) {
  Preselection preselection;
  // Loops over a copy, since entries are deselected on the way.
  for (const SEL_selected_object_s& entry : SEL_list_s{SEL_ask_persistent_list()}) {
    SelectionCandidate candidate{entry};
    if (!entry.selectable) {
      // Neither this case nor the next sets has_unsupported, so they bring up no message.
      PSCM_tag_deselected(entry.object);
    } else if (is_foreign_feature(entry)) {
      SEL_unhighlight_single(entry.object);
    } else if (qualifies(candidate, request)) {
      // Adds the candidate's object, which the filter may have changed, and not that of the entry.
      SEL_add_to_list(preselection.qualified, candidate.object);
    } else {
      SEL_unhighlight_single(entry.object);
      preselection.has_unsupported = true;
    }
  }
  return preselection;
}

// False when the user has just asked never to be told again.
bool acknowledges_unsupported_objects(bool some_qualify) {
  if (!tells_of_unsupported_objects) return true;
  const MessageText text{"The selected objects are not all supported by this operation.",
                         "The operation will be done for the qualified objects only, if any."};
  const MessageButtons buttons{{"OK", Response::kOk}, {"OK &Always", kOkAlways}};
  // Information when part of the selection can still be used, a warning when nothing can.
  const auto tell = some_qualify ? mtInformationDialog : mtWarningDialog;
  // Any answer but plain OK silences the message for later calls.
  tells_of_unsupported_objects = tell("Selection", text, buttons) == Response::kOk;
  return tells_of_unsupported_objects;
}

// The preselected objects that take the dialog's place; none when it is to be shown.
SEL_list_s take_preselection(const ObjectRequest& request) {
  Preselection preselection = sort_out_preselection(request);
  const bool some_qualify = !preselection.qualified.empty();
  // Answering OK Always drops the qualified objects this once, and the dialog opens. Later calls
  // are not asked and keep theirs.
  if (preselection.has_unsupported && !acknowledges_unsupported_objects(some_qualify)) {
    preselection.qualified = {};
  }
  // some_qualify was read before the list could be dropped, so the persistent selection is emptied
  // in that case as well.
  if (some_qualify || preselection.has_unsupported) PSCM_remove_all_objects();
  // A member of a local is not moved on return by itself, hence the explicit move.
  return std::move(preselection.qualified);
}

}  // namespace

Response UI_ROUTE_select_objects(const ObjectRequest& request, RouteMethod& method, Tags& objects,
                                 ROUTE_sel_opt_s& options) {
  // Held until the function returns, so it covers the dialog as well as the path without it.
  const UndoButtonScope no_undo{UndoButton::kLocked};
  SEL_list_s preselected = take_preselection(request);
  if (preselected.empty()) return run_object_selection_dialog(request, method, objects, options);

  TrackedSelection selection{preselected};
  if (is_length_report(options.operation)) {
    // A report hands no objects back, so whatever the caller passed in is cleared.
    objects.clear();
    write_length_report(selection, request.scope, options, ReportMode::kSummary);
  } else {
    objects = selection.collect(request.scope);
    highlight_as_shown(objects);
  }
  return Response::kOk;
}

int UI_ROUTE_select_objects(const char* title, const char* cue, int kind_mask, int* method,
                            int scope, int* count, Tag** objects, ROUTE_sel_opt_s* options) {
  ObjectRequest request{.kinds = static_cast<RouteKinds>(kind_mask), .scope = Scope{scope}};
  // A null title or cue leaves the request's default in place.
  if (title) request.title = title;
  if (cue) request.cue = cue;

  Tags selected;
  if (*count > 0) {
    // The exchange zeroes the caller's count while giving the old one as the length to copy.
    selected.assign(*objects, *objects + std::exchange(*count, 0));
    // The incoming array is released and its pointer cleared before the selection runs, so an
    // error from there leaves the caller no dangling pointer.
    SM_free(std::exchange(*objects, nullptr));
  }
  auto chosen_method = RouteMethod{*method};
  const Response response = UI_ROUTE_select_objects(request, chosen_method, selected, *options);
  *method = static_cast<int>(chosen_method);
  // Allocates a new array for the result; the caller's old one is already gone.
  UI_ROUTE_tag_vector_to_array(selected, count, objects);
  return static_cast<int>(response);
}
