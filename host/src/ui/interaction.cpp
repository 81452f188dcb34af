// The stack of what waits for the user, and the labels as the user reads them.
#include "ui/interaction.h"

#include <algorithm>

#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace host {
namespace {

// Keeps the open interactions and the one function that plays the user. run() pushes its object
// and calls that function until finish() is called, so a dialog opened by an action nests its own
// loop inside. The pointers do not own their objects; each is popped when its run() ends.
// set_user() must come before the first run().
std::vector<Interaction*> stack;
std::function<void()> user;

}  // namespace

void Interaction::navigate(NavButton) { refuse_navigation(); }

void Interaction::refuse_navigation() const {
  throw Refusal{in_quotes(title()) + " has no such button"};
}

void Interaction::close_window() { navigate(NavButton::kCancel); }

void Interaction::push(std::string_view button) {
  throw Mistake{formatted("%s has no button %s", in_quotes(title()), in_quotes(button))};
}

void Interaction::set(std::string_view item, const std::vector<std::string>&) {
  throw Mistake{formatted("%s has no item %s", in_quotes(title()), in_quotes(item))};
}

void Interaction::announce_opening() const { notice("dialog " + in_quotes(title())); }

void Interaction::run(const std::function<void()>& on_open) {
  if (!user) ERROR_internal(formatted("Nobody is there to answer %s", in_quotes(title())));
  stack.push_back(this);
  // Runs on an exception too, so the stack never keeps a dead dialog. Resetting the flag lets the
  // same object run again.
  const ScopeExit leave{[this] {
    stack.pop_back();
    finished_ = false;
  }};
  // Already on the stack here, so the callback may call finish(), and then the user is not asked
  // at all.
  if (on_open) on_open();
  while (!finished_) user();
}

const std::vector<Interaction*>& open_interactions() { return stack; }

Interaction& top_interaction() {
  if (stack.empty()) throw Mistake{"no dialog is open"};
  return *stack.back();
}

void set_user(std::function<void()> act) { user = std::move(act); }

std::string shown(std::string_view label) { return without_catalogue_marks(label); }

std::string shown_on_button(std::string_view label) {
  std::string text = shown(label);
  const auto mark = text.find('&');
  // Removes only the first "&", and not when a blank follows: "&Browse" becomes "Browse", while
  // "Nuts & Bolts" stays.
  if (mark != text.npos && text[mark + 1] != ' ') text.erase(mark, 1);
  return std::string{trimmed(text)};
}

const char* name_of(NavButton button) {
  // In the order of the NavButton values, which serve as the index.
  constexpr const char* kNames[] = {"OK", "Apply", "Back", "Cancel"};
  return kNames[static_cast<int>(button)];
}

}  // namespace host
