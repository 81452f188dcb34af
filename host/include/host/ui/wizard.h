// The host's wizards: a frame with a list of named steps, a large bitmap for each, a title and a
// cue, and the buttons Back, Next, Finish and Cancel. Each page is a classic dialog's list of
// items, shown in the frame with WIZ_dialog; the caller's loop decides which step comes next.
//
//   WizardDialog wizard;
//   WIZ_init_dialog(wizard, "wizard.bmp");
//   WIZ_init_steps(wizard, {{"Name", "name.bmp"}, {"Summary", "summary.bmp"}});
//   WIZ_set_current_step(wizard, 0);
//   const WizardResponse response = WIZ_dialog(wizard, page);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/dialog.h"

// How a page ended. Besides these, a number from 1 to below the item offset is the step that the
// user picked in the step list (counted from 1), and the item offset plus an item's index is the
// page's button that ended it. A page's callback may end it with any of them (WIZ_end_page).
enum class WizardResponse : int { kFinish = -2, kCancel = -3, kBack = -4, kNext = -5 };

enum class WizardButton { kBack, kNext, kFinish, kCancel };

struct WizardStep {
  std::string name;
  std::string bitmap;
  bool finish_enabled = false;
};

// The frame and its steps. Its state outlasts one page; the buttons' sensitivity is set afresh for
// each page, before its post-constructors run.
struct WizardDialog {
  std::string bitmap;
  std::string title;  // of the page on the screen, unless the page has its own
  std::string cue;
  std::vector<WizardStep> steps;
  int current_step = 0;     // from 0
  int width = 0;            // in characters
  int height = 0;           // in lines
  bool first_page = false;  // there is nothing to go back to: Back is greyed
  bool back_sensitive = true;
  bool next_sensitive = true;
  bool finish_sensitive = true;
  std::vector<std::function<void()>> post_constructors;  // of the next page
};

/// Starts the wizard afresh with its own bitmap, no steps and the first step current.
void WIZ_init_dialog(WizardDialog& wizard, std::string bitmap);
/// In place of all steps; Finish stays as each step says.
void WIZ_init_steps(WizardDialog& wizard, std::vector<WizardStep> steps);
void WIZ_change_window_size(WizardDialog& wizard, int width, int height);
/// Shows the step's bitmap and marks it current in the step list; `step` counts from 0.
void WIZ_set_current_step(WizardDialog& wizard, int step);
void WIZ_set_first_page(WizardDialog& wizard, bool first);
/// Runs once the next page is built, before the user acts on it.
void WIZ_add_post_constructor(WizardDialog& wizard, std::function<void()> callback);
/// From a page's post-constructor or callback, for the page on the screen.
void WIZ_change_button_sensitivity(WizardDialog& wizard, WizardButton button, bool sensitive);

/// Shows the page in the frame on the current step and waits for it to end. A page without a
/// title or cue of its own shows the wizard's. An error raised by a callback closes it and passes
/// on.
WizardResponse WIZ_dialog(WizardDialog& wizard, Dialog& page);
/// From a callback of the page on the screen: ends it once the callback has returned.
void WIZ_end_page(Dialog& page, WizardResponse response);

/// The response that asks for a step, counted from 1.
constexpr WizardResponse WIZ_step_response(int step_number) {
  return static_cast<WizardResponse>(step_number);
}
/// The step, counted from 1, that the response asks for, if it asks for one.
std::optional<int> WIZ_ask_step_of_response(WizardResponse response);
/// The index of the page's item that ended it, if one did.
std::optional<int> WIZ_ask_item_of_response(WizardResponse response);
