// Whatever waits for the user: a dialog, a message box, a selection. The open ones form a stack,
// each running a nested loop, and the user's actions go to the top one.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/system/tag.h"
#include "host/ui/dialog.h"

struct GraphicsSelection;

namespace host {

// Neither is a std::exception, so that no command can mistake one for a failure of its own.
// Both are thrown before the action has had any effect.

// A person could not do this now: the item is greyed, the object is filtered out. `item` is the
// label of the greyed or hidden item or button, for the console to tell what it knows of it.
struct Refusal {
  Refusal(std::string reason, std::string item = {})
      : reason{std::move(reason)}, item{std::move(item)} {}

  std::string reason;
  std::string item;
};

// The action makes no sense: no such verb, item or object.
struct Mistake {
  std::string what;
};

const char* name_of(NavButton button);

class Interaction {
 public:
  virtual ~Interaction() = default;

  virtual std::string title() const = 0;
  // What `show dialog` prints.
  virtual std::vector<std::string> describe() const = 0;

  // The user's actions. Those that are not overridden are refused.
  virtual void navigate(NavButton button);
  virtual void close_window();  // defaults to Cancel
  virtual void push(std::string_view button);
  virtual void set(std::string_view item, const std::vector<std::string>& values);

  // The selection that picks in the graphics window go to; null when there is none.
  virtual GraphicsSelection* selection() { return nullptr; }
  // The tree lists that the user can reach.
  virtual Tags trees() const { return {}; }
  // Those that it holds, whether or not they are shown now.
  virtual Tags held_trees() const { return trees(); }

  // Makes run() return once the current action is over.
  void finish() { finished_ = true; }
  bool is_finished() const { return finished_; }

 protected:
  // Refuses a button of the navigation row that this window lacks.
  [[noreturn]] void refuse_navigation() const;
  // Tells the user that the dialog has opened.
  void announce_opening() const;
  // Goes on top of the stack and takes the user's actions until finish(). An error that a
  // callback raises ends the loop and passes on.
  void run(const std::function<void()>& on_open = {});

 private:
  bool finished_ = false;
};

const std::vector<Interaction*>& open_interactions();  // the top one last
Interaction& top_interaction();                        // a Mistake when nothing is open

// Who plays the user: `act` performs one action, and is called again until the loop ends.
void set_user(std::function<void()> act);

// Runs the callback, if there is one. It runs a copy, since a callback may replace itself, as when
// it sets up its dialog's items anew.
template <class Callback, class... Arguments>
void call(Callback callback, const Arguments&... arguments) {
  if (callback) callback(arguments...);
}

// `label` as the user reads it, without "##" and its digits.
std::string shown(std::string_view label);
// The same, and without the "&" that marks a button's key or blanks at the ends.
std::string shown_on_button(std::string_view label);

}  // namespace host
