// The context menus of tree lists.
#pragma once

#include <string>
#include <vector>

struct TL_menu_entry_s {
  enum class Kind { kCommand = 1, kSeparator = 2, kSubmenu = 4 };
  enum Flag : unsigned {
    kChosen = 0x1,    // the chosen one of a choice, or a check that is on
    kUnchosen = 0x2,  // the others of a choice, or a check that is off
    kDefault = 0x4,   // what a double click would do
    kGreyed = 0x10,
    kHidden = 0x40,
    kOpensDialog = 0x80,  // shown with "..." after its text
  };

  int command = 0;
  std::string text;
  unsigned flags = 0;
  Kind kind = Kind::kCommand;
  std::string icon;      // the name of the entry's icon; none when empty
  void* data = nullptr;  // handed back with the command
  std::vector<TL_menu_entry_s> submenu;
};

/// An empty menu is no menu. A sub-menu's entries lie in its entry, so that a walk over a menu
/// goes through its sub-menus and back.
using TreeMenu = std::vector<TL_menu_entry_s>;
