// The host's wizards: the frame, its steps and buttons, and a page's loop inside it.
#include "ui/wizard_window.h"

#include <algorithm>
#include <utility>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace host {
namespace {

// Responses from here on stand for the page's items.
constexpr int kItemOffset = 1000;

constexpr const char* kButtonNames[] = {"Back", "Next", "Finish", "Cancel"};

const char* name_of(WizardButton button) { return kButtonNames[static_cast<int>(button)]; }

std::string describe_steps(const WizardDialog& wizard) {
  std::vector<std::string> names;
  for (int step = 0; step < std::ssize(wizard.steps); ++step) {
    names.push_back((step == wizard.current_step ? "*" : "") + shown(wizard.steps[step].name));
  }
  return "steps [" + joined(names, " | ") + "]";
}

const WizardStep* current_step(const WizardDialog& wizard) {
  if (wizard.current_step < 0 || wizard.current_step >= std::ssize(wizard.steps)) return nullptr;
  return &wizard.steps[wizard.current_step];
}

// The buttons as they stand when a page opens, before its post-constructors change them.
void reset_buttons(WizardDialog& wizard) {
  const WizardStep* step = current_step(wizard);
  wizard.back_sensitive = !wizard.first_page;
  wizard.next_sensitive = true;
  wizard.finish_sensitive = step && step->finish_enabled;
}

WizardResponse response_of_page(Response response) {
  const int value = static_cast<int>(response);
  return static_cast<WizardResponse>(value >= 0 ? kItemOffset + value : value);
}

}  // namespace

WizardResponse WizardWindow::show() {
  reset_buttons(wizard_);
  const std::vector<std::function<void()>> post_constructors =
      std::exchange(wizard_.post_constructors, {});
  const Response response = DialogWindow::show([&] {
    for (const auto& post_constructor : post_constructors) call(post_constructor);
  });
  return ending_.value_or(response_of_page(response));
}

std::vector<std::string> WizardWindow::describe() const {
  std::vector<std::string> lines = DialogWindow::describe();
  lines.pop_back();  // the classic dialog's buttons, which a wizard has not
  const auto after_cue = lines.begin() + (dialog().cue.empty() ? 0 : 1);
  std::vector<std::string> frame{describe_steps(wizard_)};
  if (const WizardStep* step = current_step(wizard_)) {
    frame.push_back("image " + in_quotes(step->bitmap));
  }
  lines.insert(after_cue, frame.begin(), frame.end());
  std::vector<std::string> buttons;
  for (const auto button :
       {WizardButton::kBack, WizardButton::kNext, WizardButton::kFinish, WizardButton::kCancel}) {
    buttons.push_back(formatted(is_sensitive(button) ? "%s" : "(%s)", name_of(button)));
  }
  lines.push_back("[" + joined(buttons, " | ") + "]");
  return lines;
}

// Where the frame's own rule greys the button; a page that greys one gives no reason.
std::string WizardWindow::why_greyed(WizardButton button) const {
  const WizardStep* step = current_step(wizard_);
  if (button == WizardButton::kBack && wizard_.first_page) return "this is the wizard's first page";
  if (button == WizardButton::kFinish && step && !step->finish_enabled) {
    return formatted("the wizard does not finish at its step %s", in_quotes(shown(step->name)));
  }
  return "";
}

bool WizardWindow::is_sensitive(WizardButton button) const {
  switch (button) {
    case WizardButton::kBack:
      return wizard_.back_sensitive;
    case WizardButton::kNext:
      return wizard_.next_sensitive;
    case WizardButton::kFinish:
      return wizard_.finish_sensitive;
    case WizardButton::kCancel:
      return true;
  }
  return false;
}

void WizardWindow::navigate(NavButton button) {
  switch (button) {
    case NavButton::kBack:
      return press(WizardButton::kBack);
    case NavButton::kCancel:
      return press(WizardButton::kCancel);
    default:
      refuse_navigation();
  }
}

void WizardWindow::close_window() { press(WizardButton::kCancel); }

void WizardWindow::press(WizardButton button) {
  if (!is_sensitive(button)) throw greyed(name_of(button), why_greyed(button));
  switch (button) {
    case WizardButton::kBack:
      return leave_if_allowed(dialog().on_back, Response::kBack);
    case WizardButton::kNext:
      return leave_if_allowed({}, static_cast<Response>(WizardResponse::kNext));
    case WizardButton::kFinish:
      return leave_if_allowed(dialog().on_ok, Response::kOk);
    case WizardButton::kCancel:
      return leave_if_allowed(dialog().on_cancel, Response::kCancel);
  }
}

void WizardWindow::pick_step(std::string_view name) {
  std::optional<int> number = name.starts_with('@') ? parse_int(name.substr(1)) : std::nullopt;
  for (int step = 0; !number && step < std::ssize(wizard_.steps); ++step) {
    if (shown(wizard_.steps[step].name) == name) number = step + 1;
  }
  if (!number || *number < 1 || *number > std::ssize(wizard_.steps)) {
    throw Mistake{formatted("%s has no step %s", in_quotes(title()), in_quotes(name))};
  }
  end_with(WIZ_step_response(*number));
}

void WizardWindow::end_with(WizardResponse response) {
  ending_ = response;
  finish();
}

WizardWindow& top_wizard() {
  auto* wizard = dynamic_cast<WizardWindow*>(&top_interaction());
  if (!wizard) throw Refusal{in_quotes(top_interaction().title()) + " is no wizard"};
  return *wizard;
}

}  // namespace host

void WIZ_init_dialog(WizardDialog& wizard, std::string bitmap) {
  wizard = WizardDialog{.bitmap = std::move(bitmap)};
}

void WIZ_init_steps(WizardDialog& wizard, std::vector<WizardStep> steps) {
  wizard.steps = std::move(steps);
  wizard.current_step = 0;
}

void WIZ_change_window_size(WizardDialog& wizard, int width, int height) {
  wizard.width = width;
  wizard.height = height;
}

void WIZ_set_current_step(WizardDialog& wizard, int step) {
  if (step < 0 || step >= std::ssize(wizard.steps)) {
    ERROR_raise(ErrorCode::kInvalidArgument, formatted("The wizard has no step %d", step));
  }
  wizard.current_step = step;
}

void WIZ_set_first_page(WizardDialog& wizard, bool first) { wizard.first_page = first; }

void WIZ_add_post_constructor(WizardDialog& wizard, std::function<void()> callback) {
  wizard.post_constructors.push_back(std::move(callback));
}

void WIZ_change_button_sensitivity(WizardDialog& wizard, WizardButton button, bool sensitive) {
  switch (button) {
    case WizardButton::kBack:
      wizard.back_sensitive = sensitive;
      return;
    case WizardButton::kNext:
      wizard.next_sensitive = sensitive;
      return;
    case WizardButton::kFinish:
      wizard.finish_sensitive = sensitive;
      return;
    case WizardButton::kCancel:
      return;  // always there to leave by
  }
}

WizardResponse WIZ_dialog(WizardDialog& wizard, Dialog& page) {
  if (page.title.empty()) page.title = wizard.title;
  if (page.cue.empty()) page.cue = wizard.cue;
  return host::WizardWindow{wizard, page}.show();
}

void WIZ_end_page(Dialog& page, WizardResponse response) {
  for (host::Interaction* open : host::open_interactions()) {
    auto* window = dynamic_cast<host::WizardWindow*>(open);
    if (window && &window->dialog() == &page) window->end_with(response);
  }
}

std::optional<int> WIZ_ask_step_of_response(WizardResponse response) {
  const int value = static_cast<int>(response);
  if (value < 1 || value >= host::kItemOffset) return std::nullopt;
  return value;
}

std::optional<int> WIZ_ask_item_of_response(WizardResponse response) {
  const int value = static_cast<int>(response);
  if (value < host::kItemOffset) return std::nullopt;
  return value - host::kItemOffset;
}
