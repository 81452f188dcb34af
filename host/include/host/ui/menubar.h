// The main menubar: its buttons, which libraries register, and the UI states that govern them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/ui/application_id.h"

using ButtonId = int;
inline constexpr ButtonId kNoButton = 0;

// UI states

/// A state of the user interface. The host has hundreds; those that routing depends on have names.
enum KXSTATE_ID_t : int {
  // The host's own screens and tasks that the run navigator's buttons wait out. The stand-in
  // enters none of them by itself; the console's ui-state does.
  kStateDrawingShown = 1,
  kStateHostTask = 4,
  kStateHostTaskStep = 5,
  kStateHostSelection = 6,
  kStateHostModalTask = 68,
  kStateNavigatorBusy = 71,
  kStateDialogOpen = 7,
  kStateConnectionNavigator = 82,
  kStateComponentNavigator = 83,
  kStateRunNavigator = 84,
  kStatePlantEngineeringConnected = 85,
  kStateNextGenRouting = 477,
  kStateNextGenAssemblies = 489,
  kState5hxRouting = 534,
  kStateQuorexIntegration = 558,
  kStateQuorexBundles = 559,
};

/// The states that forbid a button: it is greyed, or hidden, while the menubar is in one of them.
/// Other negative entries than `kStateNot` group states for the ribbon and forbid nothing.
using StateList = std::span<const int>;
/// In a state list: the next state forbids the button while the menubar is *not* in it.
inline constexpr int kStateNot = -1;
/// In a state list: the ribbon groups the button with the commands that edit the model.
inline constexpr int kRibbonEditGroup = -4;

/// Whether the main menubar is in a state that the list allows, as a button with that list would
/// be available.
bool STATE_evaluate_states(StateList states);

void smUIenterState(int state);
void smUIexitState(int state);
bool smUIinState(int state);
inline bool kxUImenuBarInState(int state) { return smUIinState(state); }

// Registration

using ButtonAction = void (*)();
/// What the host calls when the button is pressed.
using ButtonEntry = void (*)(ButtonId button, ButtonAction action);

struct MB_standard_buttons_t {
  enum class Kind : char { kPush = 'b', kToggle = 'c' };

  ButtonId id = kNoButton;
  Kind kind = Kind::kPush;
  std::string_view name;
  std::string_view source_file;
  StateList states;  ///< must outlive the registration
  int menu_flags = 0;
  int ribbon_flags = 0;
  ButtonEntry entry = nullptr;  ///< none for a button that only a menu of the library launches
  ButtonAction action = nullptr;
};

/// Raises when the id or the name is taken.
void MB_register_app_std_button(ApplicationId application, const MB_standard_buttons_t& button);
/// Registers a group of buttons together, such as the toggles of one choice.
void MB_register_app_std_buttons(ApplicationId application,
                                 std::span<const MB_standard_buttons_t> buttons);
/// Registers buttons of no one application: every application offers them.
void MB_register_standard_buttons(std::span<const MB_standard_buttons_t> buttons);
/// Offers a registered button in a further application.
void MB_set_app_id(ButtonId button, ApplicationId application);
/// Hides the button while one of the states forbids it.
void MB_add_visibility_states(StateList states, ButtonId button);

// Buttons. Ids and names that nobody has registered are tolerated throughout.

/// False in a session without a user interface.
bool MB_ask_main_menubar();
/// `kNoButton` for an unknown name.
ButtonId MB_ask_button_by_name(std::string_view name);
/// Empty for an unknown button.
std::string MB_ask_button_name(ButtonId button);
std::string MB_ask_translated_label(ButtonId button);

/// Whether an unavailable button stays in its menu, greyed, or leaves it.
enum class WhenUnavailable { kGreyed, kHidden };

/// Holds for the current application; each application remembers its own.
void MB_set_button_availability(ButtonId button, bool available, WhenUnavailable look);
void MB_set_toggle_state(ButtonId button, bool on);

/// Runs the button's command as a press would; false, and nothing run, for a button that the user
/// could not press now.
bool MB_activate_button(ButtonId button);
