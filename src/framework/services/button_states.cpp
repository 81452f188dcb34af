// Makes buttons of the main menubar available or not, and sets its toggles.
#include "framework/services/button_states.h"

#include "framework/services/button_ids.h"
#include "host/part/context.h"
#include "host/routing/session.h"
#include "host/system/errors.h"

namespace {

// Shared by the setter and the getter at the end of the file. It holds the harness view until a
// valid type is set, and the getter reads it without asking the menubar.
ButtonId current_view_type = buttons::kHarnessView;

// Without a main menubar it returns before the name is looked up.
void set_availability_by_name(std::string_view name, bool available) {
  if (!MB_ask_main_menubar()) return;
  if (const ButtonId button = MB_ask_button_by_name(name); button != kNoButton) {
    MB_set_button_availability(button, available, WhenUnavailable::kHidden);
  }
}

}  // namespace

void UI_ROUTE_disable_button_by_name(std::string_view name) {
  set_availability_by_name(name, false);
}
void enable_button_by_name(std::string_view name) { set_availability_by_name(name, true); }

void grey_buttons(std::initializer_list<ButtonId> buttons) {
  for (const ButtonId button : buttons) {
    MB_set_button_availability(button, false, WhenUnavailable::kGreyed);
  }
}

void UI_ROUTE_set_stock_component_button_availability(ButtonId button) {
  const Tag part = CONTEXT_ask_work_part();
  // Without a work part there is nothing to judge by, and the button keeps its present state.
  if (part == kNullTag) return;
  const auto verdict =
      KXS::Routing::StockAsComponentHandler::ShouldCreateComponentStockForPart(part);
  // Either answer is enough: with `create` false and `has_components` true the button stays
  // available, and it is greyed only when both are false.
  MB_set_button_availability(button, verdict.create || verdict.has_components,
                             WhenUnavailable::kGreyed);
}

void UI_ROUTE_set_view_type(ButtonId view_type) {
  const bool harness = view_type == buttons::kHarnessView;
  const bool valid = harness || view_type == buttons::kSystemView;
  ERROR_assert(valid, "!\"Invalid view type sent to UI_ROUTE_set_view_type\"");
  // Tested again after the assertion, so that even if the assertion returns, an invalid id changes
  // neither the toggles nor the stored type.
  if (!valid) return;

  // The toggles change as a pair so that exactly one is on: for kSystemView `harness` is false,
  // which clears the first and sets the second.
  MB_set_toggle_state(buttons::kHarnessView, harness);
  MB_set_toggle_state(buttons::kSystemView, !harness);
  current_view_type = view_type;
}

ButtonId UI_ROUTE_ask_view_type() { return current_view_type; }
