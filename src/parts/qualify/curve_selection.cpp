// Class selection of the work part's curves, starting from those already chosen.
#include "parts/qualify/curve_selection.h"

#include "host/ui/selection_dialogs.h"

// Seeds a multiple selection of curves with those already chosen, and answers the list as it
// stands when the user confirms.
std::optional<Tags> select_curves(std::string_view cue, std::string_view title,
                                  const Tags& preselected) {
  GraphicsSelection selection;
  SEL_set_defaults(selection, Gestures::kSelectMany | Gestures::kSelectAll);
  KXS::SEL::FilterManager::EnableInFilter(selection.mask, KXS::SEL::FilterManager::kCurves);
  // Set up before the first curve is added, so both ways out free the list, and the answer is
  // taken before that happens.
  const ScopeExit unhighlight{[&selection] { SEL_free_list(selection.list); }};
  for (const Tag curve : preselected) {
    SEL_add_to_list(selection.list, curve);
    SEL_highlight_single(curve);
  }

  const SelectionScope scope{Scope::kWorkPart};
  if (SEL_select_class(cue, title, selection) != ClassSelectionResponse::kOk) return std::nullopt;
  return selection.list.tags();
}
