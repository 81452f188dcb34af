// The selection-step framework, on top of a classic dialog.
#include "host/ui/selection_steps.h"

#include "host/ui/direction_tool.h"
#include "host/ui/point_tool.h"
#include "host/undo/undo.h"
#include "ui/dialog_window.h"
#include "ui/interaction.h"

namespace {

// The framework's items, from StepsDialog::first_item on.
enum Item { kStepChoice, kMethodChoice, kToolMenu, kSelection, kItemCount };
// Adding an item to the enum without raising the shared count stops the build here.
static_assert(kItemCount == kStepsItemCount);

using host::call;

SelectionStep& current_step(StepsDialog& steps) { return steps.steps.at(steps.step); }

const StepMethod& current_method(StepsDialog& steps) {
  // Static because a reference to it is returned: a step without methods gets this default one.
  static const StepMethod kNoInput;
  const SelectionStep& step = current_step(steps);
  return step.methods.empty() ? kNoInput : step.methods.at(step.method);
}

// The point tool wins if a method has both; null means that the method has no tool.
ConstructionTool* tool_of(const StepMethod& method) {
  if (method.point_tool) return method.point_tool;
  return method.direction_tool;
}

// The caller's own items may come first in the dialog, so positions count from first_item.
DialogItem& framework_item(StepsDialog& steps, Item item) {
  return steps.dialog.items.at(steps.first_item + item);
}

bool is_available(const StepsDialog& steps, int step) {
  return !steps.is_step_available || steps.is_step_available(step);
}

// `from` itself is included. A start beyond the last step gives nullopt, which lets take ask for
// step + 1 on the last step.
std::optional<int> first_available(const StepsDialog& steps, int from) {
  for (int step = from; step < std::ssize(steps.steps); ++step) {
    if (is_available(steps, step)) return step;
  }
  return std::nullopt;
}

void stop_input(StepsDialog& steps) {
  // Goes through all methods of the step, not just the current one: when a method is chosen,
  // step.method already names the new one, while the tool of the old one is still active.
  for (const StepMethod& method : current_step(steps).methods) {
    if (ConstructionTool* tool = tool_of(method)) tool->deactivate();
  }
}

void take(StepsDialog& steps, Tag object) {
  // Remembered because on_selected may itself move to another step; the advance below then stays
  // out of its way.
  const int step = steps.step;
  const bool holds_many = current_method(steps).holds_many;
  // A method that holds one object replaces the earlier pick instead of adding to it.
  if (!holds_many) UI_STEPS_clear_sel_list(steps, step);
  UI_STEPS_add_object_to_sel_list(steps, step, object);
  call(steps.on_selected, step, object);

  const bool is_done = current_step(steps).advances && !current_step(steps).selection.list.empty();
  const std::optional<int> next = first_available(steps, step + 1);
  if (steps.step == step && is_done && next) UI_STEPS_set_step(steps, *next);
}

void on_selection_event(StepsDialog& steps, const SelectionEvent& event) {
  // Only reports the objects; the step's list is not changed here.
  for (const Tag object : event.deselected) call(steps.on_deselected, steps.step, object);
  for (const Tag object : is_select(event.reason) ? Tags{event.object} : event.selected) {
    take(steps, object);
  }
  UI_STEPS_control_menu(steps);
}

// A tool that was left in its constructor goes back to its first method.
void leave_constructor(const StepMethod& method) {
  if (method.point_tool) method.point_tool->set_method(method.point_tool->method());
  if (method.direction_tool) method.direction_tool->set_method(method.direction_tool->method());
}

void start_tool(StepsDialog& steps, const StepMethod& method) {
  ConstructionTool& tool = *tool_of(method);
  framework_item(steps, kToolMenu) =
      tool.menu(method.point_tool ? "Point Method" : "Vector Method");
  tool.activate("", [&steps, &method](Tag made) {
    // Comes before take, which may advance to another step and make a different method current.
    // The callback keeps a reference to `method`, so the step definitions must not be replaced
    // while the tool is active.
    leave_constructor(method);
    take(steps, made);
    UI_STEPS_control_menu(steps);
  });
}

void start_input(StepsDialog& steps) {
  const StepMethod& method = current_method(steps);
  // Both slots are blanked first, so that the menu or selection of the method before does not
  // linger when the new one fills just one of them, or neither.
  framework_item(steps, kToolMenu) = item::separator();
  framework_item(steps, kSelection) = item::separator();
  if (tool_of(method)) {
    start_tool(steps, method);
  } else if (!method.mask.triples.empty()) {
    GraphicsSelection& selection = current_step(steps).selection;
    SEL_set_defaults(selection, method.gestures, method.filter,
                     [&steps](const SelectionEvent& event) { on_selection_event(steps, event); });
    // Set after the defaults, so that they cannot override the method's own mask.
    selection.mask = method.mask;
    framework_item(steps, kSelection) = item::selection(selection);
  }
}

void on_method_chosen(StepsDialog& steps) {
  stop_input(steps);
  start_input(steps);
  call(steps.on_method_changed, steps.step);
  UI_STEPS_control_menu(steps);
}

void enter(StepsDialog& steps, int index) {
  // chosen_step is what the Step item edits, step is what is active. They differ between a choice
  // and this line, which is how UI_STEPS_set_step still knows the step being left.
  steps.step = steps.chosen_step = index;
  SelectionStep& step = current_step(steps);
  Labels labels;
  for (const StepMethod& method : step.methods) labels.push_back(method.label);
  framework_item(steps, kMethodChoice) =
      item::choice("Filter", labels, step.method).visible_if(labels.size() > 1).on_change([&steps] {
        on_method_chosen(steps);
      });
  // An activity "Trim" and a cue "Select a curve" show as "Trim: Select a curve".
  steps.dialog.cue = steps.activity.empty() ? step.cue : steps.activity + ": " + step.cue;
  start_input(steps);
  call(steps.on_step_entered, index);
  UI_STEPS_control_menu(steps);
}

bool apply(StepsDialog& steps) {
  if (!steps.on_apply) return true;
  // The mark is set before on_apply makes its changes, so that an undo to it takes them all back.
  if (steps.allow_undo) UNDO_KX_set_mark(MarkVisibility::kVisible, steps.dialog.title);
  const bool is_applied = steps.on_apply();
  UI_STEPS_control_menu(steps);
  return is_applied;
}

// The dialog is not brought up to date for the moment that it has left.
bool apply_before_closing(StepsDialog& steps) {
  steps.is_open = false;
  const bool is_applied = apply(steps);
  // A refused apply keeps the dialog going, so it counts as open again and the refresh that was
  // held back is done now.
  steps.is_open = !is_applied;
  UI_STEPS_control_menu(steps);
  return is_applied;
}

void open(StepsDialog& steps) {
  // Runs while is_open is still false, so calls to UI_STEPS_set_step from on_start have no effect;
  // the first available step is entered regardless, or step 0 if there is none.
  call(steps.on_start);
  steps.is_open = true;
  enter(steps, first_available(steps, 0).value_or(0));
}

void close(StepsDialog& steps) {
  steps.is_open = false;
  stop_input(steps);
  for (SelectionStep& step : steps.steps) SEL_free_list(step.selection.list);
}

}  // namespace

// Appends the framework's items behind those already in the dialog. Items inserted in front of
// them later would make first_item wrong, and the handlers hold a reference to `steps`, which must
// therefore stay where it is.
void UI_STEPS_setup_steps(StepsDialog& steps, std::vector<SelectionStep> definitions) {
  steps.steps = std::move(definitions);
  Labels labels;
  for (const SelectionStep& step : steps.steps) labels.push_back(step.label);

  std::vector<DialogItem>& items = steps.dialog.items;
  steps.first_item = static_cast<int>(items.size());
  items.insert(items.end(), kItemCount, item::separator());
  framework_item(steps, kStepChoice) =
      item::choice("Step", labels, steps.chosen_step).on_change([&steps] {
        UI_STEPS_set_step(steps, steps.chosen_step);
      });
}

Response UI_STEPS_run_application(StepsDialog& steps) {
  const SelectionScope scope{steps.scope};
  if (!steps.layout_file.empty()) framework_item(steps, kStepChoice).icons = {steps.layout_file};
  Dialog& dialog = steps.dialog;
  dialog.on_start = [&steps] { open(steps); };
  dialog.on_ok = [&steps] { return apply_before_closing(steps); };
  if (steps.on_apply) dialog.on_apply = [&steps] { apply(steps); };
  dialog.on_end = [&steps] { close(steps); };

  const Response response = mtDialogExtended(dialog);
  // Steps left during the dialog are reported by UI_STEPS_set_step; this reports the last one,
  // ahead of on_end.
  call(steps.on_step_left, steps.step);
  call(steps.on_end);
  return response;
}

// The order matters: input stops while steps.step still names the old step, then its leaving is
// reported, and only then is the new one entered. Does nothing unless the dialog is open.
void UI_STEPS_set_step(StepsDialog& steps, int step) {
  if (!steps.is_open) return;
  stop_input(steps);
  call(steps.on_step_left, steps.step);
  enter(steps, step);
}

void UI_STEPS_control_menu(StepsDialog& steps) {
  if (!steps.is_open) return;
  if (!is_available(steps, steps.step)) {
    if (const std::optional<int> step = first_available(steps, 0)) {
      // enter calls this function again for the new step, so the rest is left to that call. With
      // no step available at all, the current one stays and the buttons are still updated.
      return UI_STEPS_set_step(steps, *step);
    }
  }
  for (int step = 0; step < std::ssize(steps.steps); ++step) {
    mtChangeSensWithinItem(steps.dialog, steps.first_item + kStepChoice, step,
                           is_available(steps, step));
  }
  const bool is_complete = !steps.is_complete || steps.is_complete();
  mtChangeNavButtonSensitivity(steps.dialog, NavButton::kOk, is_complete);
  mtChangeNavButtonSensitivity(steps.dialog, NavButton::kApply, is_complete);
  if (!is_complete) {
    for (const NavButton button : {NavButton::kOk, NavButton::kApply}) {
      host::note_why_greyed(steps.dialog, button, "the steps do not have all their input yet");
    }
  }
  // Runs last, so the caller can adjust what was set above. A handler that calls
  // UI_STEPS_control_menu itself would recurse without end.
  call(steps.on_refresh);
}

void UI_STEPS_add_object_to_sel_list(StepsDialog& steps, int step, Tag object) {
  // A tool's null result is ignored. on_selected is not called from here; that is up to take.
  if (object == kNullTag) return;
  SEL_add_to_list(steps.steps.at(step).selection.list, object);
  SEL_highlight_single(object);
}

void UI_STEPS_remove_object_from_sel_list(StepsDialog& steps, int step, Tag object) {
  if (SEL_find_and_remove_from_list(steps.steps.at(step).selection.list, object)) {
    SEL_unhighlight_single(object);
  }
}

void UI_STEPS_clear_sel_list(StepsDialog& steps, int step) {
  SEL_free_list(steps.steps.at(step).selection.list);
}

Tags UI_STEPS_ask_sel_list(const StepsDialog& steps, int step) {
  return steps.steps.at(step).selection.list.tags();
}
