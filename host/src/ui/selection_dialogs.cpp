// The host's own dialogs for selecting, and the choice popup.
#include "host/ui/selection_dialogs.h"

#include "host/part/occurrences.h"
#include "host/system/text.h"
#include "host/ui/choice_popup.h"
#include "host/ui/dialog.h"
#include "system/observation.h"

namespace {

// Runs modal dialogs built around a graphics selection or a row of buttons. Each function makes a
// Dialog, runs it through mtDialogExtended and turns the Response into its own answer type. The
// functions that own their selection also free its list on leaving, which takes the highlight off
// the entries. The count of confirmations is shared state: ConfirmSelection objects raise and
// lower it, and gt1050 reads it to decide whether a click in the graphics may answer the popup.
int confirmations = 0;
const host::Balance kConfirmationBalance{"selection confirmations", [] { return confirmations; }};

Dialog selection_dialog(std::string_view cue, std::string_view title,
                        GraphicsSelection& selection) {
  return {
      .title = std::string{title}, .cue = std::string{cue}, .items = {item::selection(selection)}};
}

// A response that is neither kOk nor kBack counts as kCancel.
template <class Answer>
Answer answer_for(Response response) {
  if (response == Response::kOk) return Answer::kOk;
  return response == Response::kBack ? Answer::kBack : Answer::kCancel;
}

}  // namespace

ClassSelectionResponse SEL_select_class(std::string_view cue, std::string_view title,
                                        GraphicsSelection& selection) {
  Dialog dialog = selection_dialog(cue, title, selection);
  return answer_for<ClassSelectionResponse>(mtDialogExtended(dialog));
}

SingleSelection SEL_select_single_object(std::string_view cue, std::string_view title, Scope scope,
                                         const SelectionMask& mask, const SelectionFilter& filter) {
  GraphicsSelection selection{.gestures = Gestures::kSelect, .mask = mask, .filter = filter};
  Dialog dialog = selection_dialog(cue, title, selection);
  // The first selection event ends the dialog, so the user need not press OK. The callback refers
  // to the dialog and can therefore be set only once that exists.
  selection.callback = [&](const SelectionEvent&) { mtEndDialog(dialog, Response::kOk); };
  const SelectionScope in_scope{scope};
  // The return value is built before this guard runs, so newest() still finds its entry.
  const ScopeExit unhighlight{[&] { SEL_free_list(selection.list); }};

  const Response response = mtDialogExtended(dialog);
  // The list decides before the response does: the response is passed on only when nothing is
  // selected.
  if (selection.list.empty()) return {answer_for<SingleSelectionResponse>(response)};
  return {SingleSelectionResponse::kObjectSelected, *selection.list.newest()};
}

ComponentSelection MENU_select_components(std::string_view cue) {
  GraphicsSelection selection{.gestures = Gestures::kSelectMany | Gestures::kSelectAll};
  SEL_enable_rm_types(selection.mask, {EntityType::kComponent});
  Dialog dialog = selection_dialog(cue, "Select Components", selection);
  const SelectionScope in_scope{Scope::kWorkPart};
  const ScopeExit unhighlight{[&] { SEL_free_list(selection.list); }};

  ComponentSelection result{answer_for<ComponentSelectionResponse>(mtDialogExtended(dialog))};
  // After Back or Cancel the instances stay empty, whatever was selected.
  if (result.response == ComponentSelectionResponse::kOk) {
    for (const SEL_selected_object_s& entry : selection.list) {
      result.instances.push_back(OCC_ask_instance_of_part_occ(entry.object));
    }
  }
  return result;
}

PopupResponse gt1050(std::string_view title, std::string_view buttons) {
  Dialog dialog{.title = std::string{title}};
  for (const std::string& label : split(buttons, '*')) {
    if (!label.empty()) dialog.items.push_back(item::button(label));
  }
  GraphicsSelection clicks{.gestures = Gestures::kPosition, .callback = [&](const SelectionEvent&) {
                             mtEndDialog(dialog, Response::kGraphicsClick);
                           }};
  // The selection item goes in after the buttons, so it does not shift their positions.
  if (confirmations > 0) dialog.items.push_back(item::selection(clicks));

  const Response response = mtDialogExtended(dialog);
  if (response == Response::kGraphicsClick) return PopupResponse::kGraphicsClick;
  // Responses below response_of(0) are not buttons. The others are offset from kFirstButton, so a
  // response of value 2 becomes kFirstButton + 2.
  if (response < response_of(0)) return answer_for<PopupResponse>(response);
  return PopupResponse{static_cast<int>(PopupResponse::kFirstButton) + static_cast<int>(response)};
}

// A count rather than a flag, so that confirmations can nest: when the inner of two ends, 1 is
// left and clicks still count.
ConfirmSelection::ConfirmSelection() { ++confirmations; }
ConfirmSelection::~ConfirmSelection() { --confirmations; }
