// Toolbars, the tickets that make their groups available, and gadgets.
#pragma once

#include <string_view>

#include "host/system/guard.h"

enum class ToolbarHandle { kNone = 0 };

ToolbarHandle MT_show_toolbar(std::string_view file);
void MT_hide_toolbar(ToolbarHandle toolbar);

/// While toolbars are suspended, those that are shown appear together at the resumption.
void MT_suspend_show_toolbar();
void MT_resume_show_toolbar();

class [[nodiscard]] SuspendedToolbars : Guard {
 public:
  SuspendedToolbars() { MT_suspend_show_toolbar(); }
  ~SuspendedToolbars() { MT_resume_show_toolbar(); }
};

/// A ticket stands for a drop-down or a ribbon group.
void MT_set_ticket_availability(std::string_view ticket, bool available);

// A gadget is an optional, separately licensed part of the user interface.
bool MT_is_gadget_activated(std::string_view gadget);
/// False when the site has no licence for it.
bool MT_activate_gadget(std::string_view gadget);
