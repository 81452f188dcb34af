// The main menubar: buttons, their availability in each application, and the UI states.
#include "ui/menubar.h"

#include <algorithm>
#include <optional>

#include "host/system/errors.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"
#include "ui/applications.h"
#include "ui/interaction.h"

namespace host {
namespace {

// Keeps the registered buttons and decides whether the user can press one now. The answer combines
// the button's applications, the look that the current application has set, and the button's state
// lists, which are checked against the states entered by hand and those derived from open dialogs
// and routing settings. look_of() gives the look, obstacle_to() puts the reason into words, and
// both press() and MB_activate_button() ask the latter before they call the entry. Buttons must be
// registered before applications or visibility states are added to them.
Setting<bool> has_menubar{"menubar", true};

std::map<ButtonId, Button> registered;
// Keyed by application too, so a button that one application greys keeps its look in the others.
std::map<std::pair<ApplicationId, ButtonId>, ButtonLook> looks_set;
std::set<ButtonId> toggles;
// Only the states entered by hand. As this is a set, a single exit undoes repeated entries.
std::set<int> states_entered;

// The other states in a button's list describe a real screen, and mean nothing here.
constexpr int kGreyingStates[] = {
    kStateDialogOpen,   kStateConnectionNavigator,       kStateComponentNavigator,
    kStateRunNavigator, kStatePlantEngineeringConnected, kStateQuorexIntegration,
    kStateQuorexBundles};
// A state outside both arrays has no effect on a button, whichever list names it.
constexpr int kHidingStates[] = {kStateNextGenRouting, kStateNextGenAssemblies, kState5hxRouting};

// What a greying or hiding state means to the user, with the console's way to change it.
std::string meaning_of(int state) {
  switch (state) {
    case kStateDialogOpen:
      return "a dialog is open";
    case kStateConnectionNavigator:
      return "the connection navigator is open";
    case kStateComponentNavigator:
      return "the component navigator is open";
    case kStateRunNavigator:
      return "the run navigator is open";
    case kStatePlantEngineeringConnected:
      return "the plant-engineering system is connected";
    case kStateQuorexIntegration:
      return "the work is integrated with the external electrical design system";
    case kStateQuorexBundles:
      return "the part holds bundles of the external electrical design system";
    case kStateNextGenRouting:
      return "next-generation routing is on (setting next-gen.5hx or next-gen.*-assemblies)";
    case kStateNextGenAssemblies:
      return "next-generation assemblies are on (setting next-gen.mechanical-assemblies or "
             "next-gen.electrical-assemblies)";
    case kState5hxRouting:
      return "5HX routing is on (setting next-gen.5hx)";
    default:
      return formatted("UI state %d is entered", state);
  }
}

struct Forbidding {
  int state = 0;
  bool negated = false;  // the list forbids the button while the state is NOT entered
};

// The first state of the list that forbids the button now.
std::optional<Forbidding> forbidding(StateList states, StateList observed) {
  int previous = 0;
  for (const int state : states) {
    // kStateNot negates just the state that follows it. In {kStateNot, kStateRunNavigator} the
    // second entry is negated, so the list forbids the button until the run navigator is open.
    const bool negated = std::exchange(previous, state) == kStateNot;
    // Unnegated, an entered state forbids; negated, one that is not entered does. States outside
    // `observed` are passed over.
    if (std::ranges::count(observed, state) > 0 && smUIinState(state) != negated) {
      return Forbidding{state, negated};
    }
  }
  return std::nullopt;
}

bool forbids(StateList states, StateList observed) {
  return forbidding(states, observed).has_value();
}

// The pointer into the map stays valid when more buttons are registered, since std::map does not
// move its elements.
Button* find_button(ButtonId id) {
  const auto found = registered.find(id);
  return found != registered.end() ? &found->second : nullptr;
}

}  // namespace

}  // namespace host

bool STATE_evaluate_states(StateList states) {
  // Without a menubar the answer is false whatever the states. Hiding states do not count here.
  return MB_ask_main_menubar() && !host::forbids(states, host::kGreyingStates);
}

namespace host {

const std::map<ButtonId, Button>& buttons() { return registered; }
const std::set<ButtonId>& toggles_on() { return toggles; }
const std::set<int>& entered_states() { return states_entered; }

bool is_in_current_application(const Button& button) {
  // An empty list means every application, which is how the standard buttons are kept.
  return button.applications.empty() ||
         std::ranges::count(button.applications, current_application()) > 0;
}

// Hiding by state comes first, then the application's own setting, then greying by state.
ButtonLook look_of(const Button& button) {
  if (forbids(button.visibility_states, kHidingStates)) return ButtonLook::kHidden;
  const auto set = looks_set.find({current_application(), button.record.id});
  // A setting of kAvailable falls through to the states, so an application can lift its own
  // restriction but not one that a state imposes.
  if (set != looks_set.end() && set->second != ButtonLook::kAvailable) return set->second;
  return forbids(button.record.states, kGreyingStates) ? ButtonLook::kGreyed
                                                       : ButtonLook::kAvailable;
}

// Why the user could not press the button now; empty when they could.
static std::string obstacle_to(const Button& button) {
  if (!is_in_current_application(button)) return "is not in this application";
  const ButtonLook look = look_of(button);
  if (look == ButtonLook::kAvailable) return "";
  const bool hidden = look == ButtonLook::kHidden;
  // Looks for a cause in the list that matches the look. A state is named even if the application
  // has set the same look as well; without one, the application must be the cause.
  const StateList states = hidden ? button.visibility_states : button.record.states;
  const StateList observed = hidden ? StateList{kHidingStates} : StateList{kGreyingStates};
  if (const auto state = forbidding(states, observed)) {
    // Reads, for example, "is greyed while a dialog is open", or "until" in place of "while" when
    // the state is negated.
    return formatted("is %s %s %s (UI state %d)", hidden ? "hidden" : "greyed",
                     state->negated ? "until" : "while", meaning_of(state->state), state->state);
  }
  return hidden ? "is hidden: the application has taken it off the menus for now"
                : "is greyed: the application has made it unavailable for now";
}

void press(const Button& button) {
  // Throws before the entry is called, so a refused press has no effect.
  if (const std::string obstacle = obstacle_to(button); !obstacle.empty()) {
    const std::string label = MB_ask_translated_label(button.record.id);
    throw Refusal{in_quotes(label) + ' ' + obstacle, label};
  }
  // A button without an entry can be pressed, but nothing happens.
  if (button.record.entry) button.record.entry(button.record.id, button.record.action);
}

}  // namespace host

void smUIenterState(int state) { host::states_entered.insert(state); }
// Takes back only an entry by hand. A state that smUIinState() derives stays in force as long as
// its condition holds.
void smUIexitState(int state) { host::states_entered.erase(state); }

bool smUIinState(int state) {
  // An entry by hand wins over the derived value, so it can switch a state on but not off.
  if (host::states_entered.contains(state)) return true;
  switch (state) {
    case kStateDialogOpen:
      // Any open interaction counts, a message box or a selection included.
      return !host::open_interactions().empty();
    case kStateNextGenRouting:
      return RTENV_is_next_gen_routing_enabled();
    case kStateNextGenAssemblies:
      return RTENV_is_next_gen_assemblies_routing_enabled();
    case kState5hxRouting:
      return RTENV_is_5hx_routing_enabled();
    default:
      return false;
  }
}

void MB_register_app_std_button(ApplicationId application, const MB_standard_buttons_t& button) {
  // The id and the name must both be new: the map holds one button per id, and a search by name
  // stops at its first match.
  if (host::find_button(button.id) || MB_ask_button_by_name(button.name) != kNoButton) {
    ERROR_raise(ErrorCode::kInvalidArgument,
                formatted("%s registers %s a second time", button.source_file, button.name));
  }
  host::registered[button.id] = {.record = button, .applications = {application}};
}

void MB_register_app_std_buttons(ApplicationId application,
                                 std::span<const MB_standard_buttons_t> buttons) {
  for (const MB_standard_buttons_t& button : buttons)
    MB_register_app_std_button(application, button);
}

void MB_register_standard_buttons(std::span<const MB_standard_buttons_t> buttons) {
  for (const MB_standard_buttons_t& button : buttons) {
    MB_register_app_std_button(ApplicationId::kBase, button);
    // Registration puts kBase in the list. Clearing it makes the button available in every
    // application and not only in the base one.
    host::registered[button.id].applications.clear();
  }
}

void MB_set_app_id(ButtonId button, ApplicationId application) {
  // The first application added to a standard button ends its being available everywhere, because
  // its list is no longer empty. An unknown button is ignored.
  if (host::Button* found = host::find_button(button)) found->applications.push_back(application);
}

void MB_add_visibility_states(StateList states, ButtonId button) {
  if (host::Button* found = host::find_button(button)) {
    // The lists are joined and read as one, so a kStateNot at the end of one would negate the
    // first state of the next.
    found->visibility_states.insert(found->visibility_states.end(), states.begin(), states.end());
  }
}

bool MB_ask_main_menubar() { return host::has_menubar.value; }

ButtonId MB_ask_button_by_name(std::string_view name) {
  for (const auto& [id, button] : host::registered) {
    if (button.record.name == name) return id;
  }
  return kNoButton;
}

// An unknown button has an empty name.
std::string MB_ask_button_name(ButtonId button) {
  const host::Button* found = host::find_button(button);
  return found ? std::string{found->record.name} : "";
}

std::string MB_ask_translated_label(ButtonId button) {
  return nat110(host::menu_label(MB_ask_button_name(button)));
}

void MB_set_button_availability(ButtonId button, bool available, WhenUnavailable look) {
  using enum host::ButtonLook;
  // Holds for the application that is current at the time of the call, so it must be entered
  // first. `look` matters only when the button is made unavailable.
  host::looks_set[{host::current_application(), button}] =
      available ? kAvailable : (look == WhenUnavailable::kHidden ? kHidden : kGreyed);
}

// Makes the same checks as host::press() but returns false where that throws. True means that the
// press was allowed, even if the button has no entry to call.
bool MB_activate_button(ButtonId button) {
  const host::Button* found = host::find_button(button);
  if (!found || !host::obstacle_to(*found).empty()) return false;
  if (found->record.entry) found->record.entry(found->record.id, found->record.action);
  return true;
}

// Only notes the state: the button's entry is not called, and its id need not be registered.
// Setting the same state twice changes nothing.
void MB_set_toggle_state(ButtonId button, bool on) {
  if (on) {
    host::toggles.insert(button);
  } else {
    host::toggles.erase(button);
  }
}
