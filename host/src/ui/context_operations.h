// The stand-in's side of object-context operations: the menu that the user sees.
#pragma once

#include <string>
#include <vector>

#include "host/ui/context_operations.h"

namespace host {

struct ContextOperation {
  struct Use {
    GS_button_registration registration;
    int times = 1;  // it was registered, and then added again as a reuse
  };

  ButtonId button = kNoButton;
  std::vector<Use> uses;  // never empty, and no two alike
};

// In order of registration.
const std::vector<ContextOperation>& context_operations();

struct ContextMenuItem {
  ButtonId button = kNoButton;
  std::string label;  // in a sub-menu, after that of the sub-menu
  bool greyed = false;
};

// Each button of the current application once, section by section in order of registration.
std::vector<ContextMenuItem> context_menu(const Tags& selected);

}  // namespace host
