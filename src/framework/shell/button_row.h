// The words in which a table of buttons is written. A row is all there is to a button: its id, the
// reason of the design-rule check that follows it, its command, its availability test and its
// filter of preselected objects (where they are not the default), its name, how it is launched,
// and where the context menu offers it:
//
//   button<kHealPath, kReasonHealPath, opens<"KXS::RoutingUI::HealPathUI">>(
//       "KX_ROUTE_HEAL_PATH", kEdit),
//   button<kBendReport, kReasonNoCheck, route_bend_report, all_of<first_test, second_test>>(
//       "KX_ROUTE_BEND_RPT", kReport, [] { return offered(...); }),
#pragma once

#include <algorithm>
#include <type_traits>

#include "framework/services/button_callback.h"
#include "framework/services/validation.h"
#include "framework/shell/context/context_use.h"
#include "framework/shell/menus.h"
#include "framework/shell/preconditions/preselection.h"
#include "host/ui/block_commands.h"

using AvailabilityTest = bool (*)(const Button&);
using ObjectFilter = bool (*)(Tag);

inline bool is_any_object(Tag object) { return object != kNullTag; }

namespace KXS::RoutingUI {

/// `command` takes the button, or nothing; whatever it answers is dropped.
template <ButtonId id, JA_ROUTE_CM_design_rule_reason category, auto command,
          AvailabilityTest is_available, ObjectFilter accepts>
class ButtonCallback final : public ICallbackInterface {
 public:
  bool IsAvailable() const override { return is_available(*this); }
  bool AcceptsObject(Tag object) const override { return accepts(object); }
  ButtonId GetButtonId() const override { return id; }
  JA_ROUTE_CM_design_rule_reason GetCategory() const override { return category; }

  void Execute() const override {
    if constexpr (std::is_invocable_v<decltype(command), const Button&>) {
      command(*this);
    } else {
      command();
    }
  }

  /// The action that the host's menus are given.
  static void Run() { UI_ROUTE_run_button_callback(ButtonCallback{}); }
};

}  // namespace KXS::RoutingUI

struct ButtonRow {
  using Kind = MB_standard_buttons_t::Kind;

  ButtonId id;
  std::string_view name;
  const menus::Launches* launches;
  ButtonAction action;  ///< null for a toggle, whose entry callback is all it needs
  context::OffersOf offers = nullptr;
  Kind kind = Kind::kPush;
};

template <ButtonId id, JA_ROUTE_CM_design_rule_reason category, auto command,
          AvailabilityTest is_available = UI_ROUTE_validate_button,
          ObjectFilter accepts = is_any_object>
constexpr ButtonRow button(std::string_view name, const menus::Launches& launches,
                           context::OffersOf offers = nullptr) {
  using Callback = KXS::RoutingUI::ButtonCallback<id, category, command, is_available, accepts>;
  return {id, name, &launches, Callback::Run, offers};
}

/// A toggle of the menus, which its entry callback sets.
constexpr ButtonRow toggle(ButtonId id, std::string_view name, const menus::Launches& launches) {
  return {id, name, &launches, nullptr, nullptr, ButtonRow::Kind::kToggle};
}

/// Runs the tests in order, up to the first refusal.
template <AvailabilityTest... tests>
bool all_of(const Button& button) {
  return (tests(button) && ...);
}

/// The class name of a block command, as a template argument.
template <std::size_t size>
struct ClassName {
  constexpr ClassName(const char (&name)[size]) { std::copy_n(name, size, text); }
  char text[size];
};

/// Opens a block command with nothing to start on.
template <ClassName name>
void opens() {
  UIFW_create_command(name.text);
}

/// Opens a block command with the preselected objects that the button accepts as its object.
template <ClassName name>
void opens_on_preselection(const Button& button) {
  UIFW_create_command(name.text, UI_ROUTE_gather_preselected_objects(button));
}

/// The same, for a command that takes them as its data.
template <ClassName name>
void opens_with_preselection(const Button& button) {
  UIFW_create_command(name.text, {}, UI_ROUTE_gather_preselected_objects(button));
}

/// Opens a block command on the accepted object, if just one is preselected.
template <ClassName name>
void opens_on_one(const Button& button) {
  UIFW_create_command(name.text, UI_ROUTE_ask_single_preselected_object(button));
}
