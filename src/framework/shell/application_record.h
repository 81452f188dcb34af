// The record by which the electrical and logical applications offer themselves to the host.
#pragma once

#include "host/ui/applications.h"

struct ApplicationCallbacks {
  ApplicationCallback register_buttons = nullptr;
  ApplicationCallback exit = nullptr;
  ApplicationCallback enter = nullptr;
  ApplicationCallback show_application_ui = nullptr;
  ApplicationCallback hide_application_ui = nullptr;
};

/// Fills in the fields that routing owns; the others keep what the host put there. Deleting goes
/// through the routing delete hook.
void UI_ROUTE_fill_application_record(ApplicationId number, APP_application_record_t& record,
                                      const ApplicationCallbacks& callbacks,
                                      const void* reserved = nullptr);
