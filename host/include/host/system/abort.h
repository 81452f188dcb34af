// The user's request to stop a long run of work. A command that can be stopped registers a return
// for as long as it runs, and polls the flag between its steps.
#pragma once

#include "host/system/guard.h"

void ABORT_register_return();
void ABORT_unregister_return();
/// Whether the user has asked to stop since the flag was last cleared; never without a return.
bool ABORT_ask_flag_status();
void ABORT_clear_abort();

// Keeps a return registered for its scope.
class [[nodiscard]] AbortReturn : Guard {
 public:
  AbortReturn() { ABORT_register_return(); }
  ~AbortReturn() { ABORT_unregister_return(); }
};
