// What a button is to the library, and the one executor that runs every button's command.
#pragma once

#include <string_view>

#include "host/routing/design_rule_reason.h"
#include "host/system/tag.h"
#include "host/system/text.h"
#include "host/ui/menubar.h"

namespace KXS::RoutingUI {

class ICallbackInterface {
 public:
  /// A refusal has told the user why.
  virtual bool IsAvailable() const = 0;
  /// Whether the command can use a preselected object.
  virtual bool AcceptsObject(Tag object) const = 0;
  virtual void Execute() const = 0;
  virtual ButtonId GetButtonId() const = 0;
  /// The reason of the design-rule check that follows the command.
  virtual JA_ROUTE_CM_design_rule_reason GetCategory() const = 0;

 protected:
  ~ICallbackInterface() = default;
};

}  // namespace KXS::RoutingUI

using Button = KXS::RoutingUI::ICallbackInterface;

/// Runs the command if it is available, takes its changes back if it fails, and then checks the
/// design rules.
void UI_ROUTE_run_button_callback(const Button& button);

/// The name of the button's undo mark, and the title of its refusals.
KXS::UString UI_ROUTE_ask_button_label(const Button& button);

/// Tells the user that the command `label` failed and was undone.
void UI_ROUTE_show_undo_error(std::string_view label);
