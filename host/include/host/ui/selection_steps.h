// Selection-step dialogs: a classic dialog in which the user gives one input after another, each
// with its own kind of selection. The user moves between the steps with the item "Step", and
// between the methods of one step with "Filter".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ui/dialog.h"
#include "host/ui/selection.h"

class DirectionTool;
class PointTool;

// One way to give a step's input: through a tool, else by picking what the mask admits, else not
// in the graphics window at all. A tool must outlive the dialog, and may serve several steps.
struct StepMethod {
  std::string label;
  PointTool* point_tool = nullptr;
  DirectionTool* direction_tool = nullptr;
  SelectionMask mask;
  SelectionFilter filter;
  Gestures gestures = Gestures::kSingle;
  bool holds_many = false;  // otherwise a pick takes the place of the step's earlier one
};

struct SelectionStep {
  std::string label;
  std::string cue;
  std::vector<StepMethod> methods;
  // A pick moves on to the next step that is available, unless a callback has changed the step.
  bool advances = false;

  // The framework's own.
  int method = 0;
  GraphicsSelection selection;
};

// The number of items that UI_STEPS_setup_steps() adds.
inline constexpr int kStepsItemCount = 4;

// Steps count from 0. Every callback is optional.
struct StepsDialog {
  // Its on_start, on_ok, on_apply and on_end are the framework's.
  Dialog dialog{.navigation = {.apply = NavState::kSensitive}};
  // What the command is doing, such as "Moving part". It stands before each step's cue.
  std::string activity;
  std::string layout_file;  // holds the icons of the steps
  std::vector<SelectionStep> steps;
  Scope scope = Scope::kAnyInAssembly;
  // Makes each Apply a step of the undo button.
  bool allow_undo = false;

  std::function<void()> on_start;
  std::function<void(int step, Tag object)> on_selected;
  std::function<void(int step, Tag object)> on_deselected;
  std::function<void(int step)> on_step_entered;
  std::function<void(int step)> on_step_left;
  std::function<void(int step)> on_method_changed;
  // Run for OK too; false keeps the dialog open. Without it Apply ends the loop.
  std::function<bool()> on_apply;
  // After the user has ended the dialog, and not after an error.
  std::function<void()> on_end;

  // UI_STEPS_control_menu() asks these, and then has the command bring its own items up to date.
  std::function<bool(int step)> is_step_available;
  std::function<bool()> is_complete;  // OK and Apply are sensitive
  std::function<void()> on_refresh;

  // The framework's own.
  int step = 0;
  int chosen_step = 0;
  int first_item = 0;
  bool is_open = false;
};

// Takes the steps, and adds the framework's items behind those that the dialog has so far.
void UI_STEPS_setup_steps(StepsDialog& steps, std::vector<SelectionStep> definitions);
// Starts in the first available step. Afterwards the steps' lists are empty.
Response UI_STEPS_run_application(StepsDialog& steps);

inline int UI_STEPS_ask_step(const StepsDialog& steps) { return steps.step; }
void UI_STEPS_set_step(StepsDialog& steps, int step);
inline int UI_STEPS_ask_method(const StepsDialog& steps, int step) {
  return steps.steps.at(step).method;
}

// Brings the dialog up to date. The framework calls it after each of its own callbacks.
void UI_STEPS_control_menu(StepsDialog& steps);

// What is in a step's list is highlighted. None of these runs a callback.
void UI_STEPS_add_object_to_sel_list(StepsDialog& steps, int step, Tag object);
void UI_STEPS_remove_object_from_sel_list(StepsDialog& steps, int step, Tag object);
void UI_STEPS_clear_sel_list(StepsDialog& steps, int step);
Tags UI_STEPS_ask_sel_list(const StepsDialog& steps, int step);
