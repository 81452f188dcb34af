// The stand-in's side of the menubar: the registered buttons, and how the user sees them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/ui/menubar.h"

namespace host {

struct Button {
  MB_standard_buttons_t record;
  std::vector<ApplicationId> applications;  // first the one that registered it; none for all
  std::vector<int> visibility_states;
};

enum class ButtonLook { kAvailable, kGreyed, kHidden };

const std::map<ButtonId, Button>& buttons();
bool is_in_current_application(const Button& button);
ButtonLook look_of(const Button& button);
// The states that the menubar has been put in, in ascending order.
const std::set<int>& entered_states();
// The toggle buttons that are on.
const std::set<ButtonId>& toggles_on();

// A Refusal when the user could not press it.
void press(const Button& button);

// The English label that the host's menu files give the button of that name.
std::string menu_label(std::string_view name);

}  // namespace host
