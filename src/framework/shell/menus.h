// How the routing buttons are launched: the entry callback that starts each, and the UI states that
// forbid it, in each routing data mode. The rows of the button tables name one of these.
#pragma once

#include <string_view>

#include "framework/services/button_ids.h"
#include "framework/services/command_entry.h"
#include "host/ui/menubar.h"

namespace menus {

using namespace buttons;

// The host's state numbers. Those of the lists "for 5HX" are the ones that apply in 5HX routing.
inline constexpr int kListingStates[] = {4, 5, 46, 68, 264};
// Starts with the whole of kListingStates and appends the 5HX numbers. The utility and edit lists
// are extended by the same tail, so a change to it has to be made in each of them.
inline constexpr int kListingStatesFor5hx[] = {4, 5, 46, 68, 264, -2, -1, 477, 263, -2, 477};
inline constexpr int kUtilityStates[] = {7, 14, 4, 46, 68, 264};
inline constexpr int kUtilityStatesFor5hx[] = {7, 14, 4, 46, 68, 264, -2, -1, 477, 263, -2, 477};
// The utility states followed by -4. The 5HX edit list is made from the 5HX utility list in the
// same way.
inline constexpr int kEditStates[] = {7, 14, 4, 46, 68, 264, -4};
inline constexpr int kEditStatesFor5hx[] = {7, 14, 4, 46, 68, 264, -2, -1, 477, 263, -2, 477, -4};
// Differs from kEditStates only in its last number, -5 in place of -4.
inline constexpr int kInteractiveEditStates[] = {7, 14, 4, 46, 68, 264, -5};
// clang-format off
inline constexpr int kQualifyStatesFor5hx[] =
    {7, 14, 4, 46, 68, -2, -1, 477, 266, 264, 263, -2, 477, -4};
// A listed state forbids the launch, so these buttons are blocked while Plant Engineering is
// connected. In kOnlyConnected below, kStateNot inverts the number that follows it, so the button
// is blocked while there is no connection. The two must therefore stay next to each other, in that
// order.
inline constexpr int kUnlessConnected[] = {7, 4, 46, kStatePlantEngineeringConnected, 68, 264};
inline constexpr int kOnlyConnected[] =
    {7, 4, 46, kStateNot, kStatePlantEngineeringConnected, 68, 264};
// clang-format on
inline constexpr int kOnlyIn5hx[] = {kStateNot, kState5hxRouting};

// Those of the electrical and logical applications.
inline constexpr int kSessionStates[] = {4, 5, 46, 68};
// The utility states without 264. The edit list below adds -4, as it does for the mechanical
// buttons.
inline constexpr int kModelStates[] = {7, 14, 4, 46, 68};
inline constexpr int kModelEditStates[] = {7, 14, 4, 46, 68, -4};
inline constexpr int kDrawingEditStates[] = {7, 14, 4, 46, 68, 1, 31, 29, -4};
// clang-format off
inline constexpr int kConnectionNavigatorStates[] =
    {71, kStateNot, kStateConnectionNavigator, 7, 14, 4, 46, 68};
// The same as the list above with -4 added. The leading kStateNot pair blocks the button unless
// the connection navigator state holds.
inline constexpr int kConnectionNavigatorEditStates[] =
    {71, kStateNot, kStateConnectionNavigator, 7, 14, 4, 46, 68, -4};
// Holds two inverted pairs: the button is blocked unless both the navigator state and state 59
// hold.
inline constexpr int kConnectionNavigatorPdmStates[] =
    {71, kStateNot, kStateConnectionNavigator, 7, 14, 4, 46, 68, kStateNot, 59};
inline constexpr int kComponentNavigatorStates[] =
    {71, kStateNot, kStateComponentNavigator, 7, 14, 4, 46, 68};
inline constexpr int kComponentNavigatorEditStates[] =
    {71, kStateNot, kStateComponentNavigator, 7, 14, 4, 46, 68, -4};
inline constexpr int kComponentNavigatorPdmStates[] =
    {71, kStateNot, kStateComponentNavigator, 7, 14, 4, 46, 68, kStateNot, 59};
// Those of the buttons of the two ways of working with Quorex.
inline constexpr int kQuorexIntegrationStates[] =
    {71, 7, 14, 4, 46, 68, -4, kStateNot, kStateQuorexIntegration};
// Like the integration list above it, but it demands kStateQuorexBundles in place of
// kStateQuorexIntegration.
inline constexpr int kQuorexBundleStates[] =
    {71, 7, 14, 4, 46, 68, -4, kStateNot, kStateQuorexBundles};
// Here kStateQuorexIntegration stands without kStateNot, so these buttons are blocked while the
// integration is on, the reverse of kQuorexIntegrationStates.
inline constexpr int kQuorexSessionStates[] = {4, 5, 46, 68, kStateQuorexIntegration};
// clang-format on

struct Launch {
  ButtonEntry entry;
  StateList states;
};

// The three helpers differ only in the entry callback they pair with the states, so the helper
// chosen in a row below decides how the command is entered.
constexpr Launch global(StateList states) { return {UI_ROUTE_enter_button_action, states}; }
constexpr Launch special(StateList states) { return {UI_ROUTE_enter_special_action, states}; }
constexpr Launch direct(StateList states) { return {UI_ROUTE_enter_direct_action, states}; }

/// How a button is launched in each routing data mode.
struct Launches {
  // The rows below fill these fields by position: 5HX, next-generation assemblies, plain. All
  // three have the same type, so reordering them would swap the modes without a compile error.
  Launch in_5hx;
  Launch in_next_gen_assemblies;
  Launch plain;
};

constexpr Launches always(Launch launch) { return {launch, launch, launch}; }

// The launch is the same in each mode, yet the button works only in 5HX routing, because
// kOnlyIn5hx forbids it wherever that state does not hold.
inline constexpr Launches kAdoption = always(global(kOnlyIn5hx));
inline constexpr Launches kConnect = always(global(kUnlessConnected));
inline constexpr Launches kEdit = always(global(kEditStates));
inline constexpr Launches kInteractiveEdit = always(global(kInteractiveEditStates));
inline constexpr Launches kListing = always(special(kListingStates));
// Uses the 5HX list in all three modes, whereas kViewListing uses it only in the 5HX one.
inline constexpr Launches kRegistryListing = always(special(kListingStatesFor5hx));
inline constexpr Launches kSchematics = always(global(kOnlyConnected));
// Shares its states with kUtility and differs only in going through the special entry callback.
inline constexpr Launches kUpgrade = always(special(kUtilityStates));
inline constexpr Launches kUtility = always(global(kUtilityStates));

inline constexpr Launches kModelEdit = always(global(kModelEditStates));
inline constexpr Launches kModel = always(global(kModelStates));
inline constexpr Launches kDrawingEdit = always(global(kDrawingEditStates));
inline constexpr Launches kNetlist = always(special(kSessionStates));
inline constexpr Launches kComponentNavigatorEdit = always(global(kComponentNavigatorEditStates));
inline constexpr Launches kConnectionNavigatorDirect = always(direct(kConnectionNavigatorStates));
inline constexpr Launches kComponentNavigatorDirect = always(direct(kComponentNavigatorStates));

inline constexpr Launches kEditInAnyModel{global(kEditStatesFor5hx), global(kEditStates),
                                          global(kEditStates)};
// The one row whose entry callback changes with the mode: plain routing opens the dialog through
// the special entry with the shorter listing states.
inline constexpr Launches kPreferencesDialog{global(kEditStatesFor5hx), global(kEditStates),
                                             special(kListingStates)};
// The 5HX list is that of kEditStatesFor5hx with 266 added and 264 placed after it. The other two
// modes use the ordinary edit states.
inline constexpr Launches kQualification{global(kQualifyStatesFor5hx), global(kEditStates),
                                         global(kEditStates)};
inline constexpr Launches kReport{global(kUtilityStatesFor5hx), global(kUtilityStates),
                                  global(kUtilityStates)};
inline constexpr Launches kViewListing{special(kListingStatesFor5hx), special(kListingStates),
                                       special(kListingStates)};
// Only plain routing takes the interactive list, which ends in -5. The next-generation assemblies
// mode keeps kEditStates with its -4.
inline constexpr Launches kViolationBrowser{global(kEditStatesFor5hx), global(kEditStates),
                                            global(kInteractiveEditStates)};

}  // namespace menus
