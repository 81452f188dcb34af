// The stand-in's side of object-context operations: the menu that the user sees.
#pragma once

#include <string>
#include <vector>

#include "host/ui/context_operations.h"

namespace host {

struct ContextMenuItem {
  ButtonId button = kNoButton;
  std::string label;  // in a sub-menu, after that of the sub-menu
  bool greyed = false;
};

// Each button of the current application once, section by section in order of registration.
std::vector<ContextMenuItem> context_menu(const Tags& selected);

}  // namespace host
