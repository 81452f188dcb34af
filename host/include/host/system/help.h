// Help contexts: the page that the help key would open.
#pragma once

#include <string_view>

#include "host/system/guard.h"

void HELP_push_context(std::string_view name);
void HELP_pop_context();
/// Opens the help on the page of the context in force: what the help key does.
void HELP_context_cb();

class [[nodiscard]] HelpContext : Guard {
 public:
  explicit HelpContext(std::string_view name) { HELP_push_context(name); }
  ~HelpContext() { HELP_pop_context(); }
};
