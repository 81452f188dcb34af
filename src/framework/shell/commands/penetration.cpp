// The two penetration buttons, whose commands belong to a separately licensed gadget.
#include "framework/shell/commands/penetration.h"

#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/toolbars.h"

namespace {

// Opens a penetration dialog only once its gadget is active, and holds a special bracket while the
// command is being created.
void open_in_gadget(std::string_view class_name) {
  if (!UI_ROUTE_activate_penetration_gadget()) return;
  const SpecialBracket bracket;
  UIFW_create_command(class_name);
}

}  // namespace

bool UI_ROUTE_activate_penetration_gadget() {
  constexpr std::string_view kGadget = "VQ_PENETRATION_GADGET";
  // Activation is attempted only when the gadget is not active yet, and its result then becomes
  // the answer.
  return MT_is_gadget_activated(kGadget) || MT_activate_gadget(kGadget);
}

void create_penetration_request() { open_in_gadget("KXS::ShipUI::UICompPenetrationRequest"); }
void verify_penetration() { open_in_gadget("KXS::ShipUI::UICompPenetrationSelectDialog"); }
