// The record by which the electrical and logical applications offer themselves to the host.
#include "framework/shell/application_record.h"

#include "framework/shell/delete_hook.h"

void UI_ROUTE_fill_application_record(ApplicationId number, APP_application_record_t& record,
                                      const ApplicationCallbacks& callbacks, const void* reserved) {
  record.number = number;
  record.register_buttons = callbacks.register_buttons;
  record.show_application_ui = callbacks.show_application_ui;
  record.enter = callbacks.enter;
  record.hide_application_ui = callbacks.hide_application_ui;
  record.exit = callbacks.exit;
  record.reserved = reserved;
  record.has_delete_hook = true;
  record.delete_objects = UI_ROUTE_delete_objects;
}
