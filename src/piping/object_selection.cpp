// Selecting the components and lines that a piping tool works on.
#include "piping/object_selection.h"

#include "framework/services/highlighting.h"
#include "host/system/guard.h"
#include "host/ui/selection_scope.h"

// Runs a class selection that admits only components and lines, and returns the response together
// with the chosen tags. A caller's callback is wrapped so that it also receives the live selection
// list. The list is freed on every way out, after its tags have been taken into the result.
PipingSelection piping_select_objects(std::string_view title, std::string_view cue, Scope scope,
                                      SelectionFilter filter, PipingSelectionCallback callback) {
  GraphicsSelection selection;
  SelectionCallback on_change;
  if (callback) {
    on_change = [&selection, callback](const SelectionEvent& event) {
      callback(selection.list, event);
    };
  }
  SEL_set_defaults(selection, Gestures::kSelectMany | Gestures::kRectangle, std::move(filter),
                   std::move(on_change));
  SEL_enable_triples(selection.mask,
                     {{.type = EntityType::kComponent}, {.type = EntityType::kLine}});
  // Declared after `selection`, so it runs before that object is destroyed.
  const ScopeExit free_list{[&selection] { SEL_free_list(selection.list); }};
  const SelectionScope selection_scope{scope};
  PipingSelection result{.response = SEL_select_class(cue, title, selection)};
  if (result.response == ClassSelectionResponse::kOk) {
    result.objects = selection.list.tags();
    UI_ROUTE_highlight_objects(result.objects, Highlight::kOff);
  }
  return result;
}
