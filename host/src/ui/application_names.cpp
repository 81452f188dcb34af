// The applications by the names that parts remember.
#include <algorithm>

#include "ui/applications.h"

std::string APP_ask_current_app_name() {
  return std::string{host::known_application(host::current_application()).name};
}

void UI_APP_change_application(std::string_view name) {
  const auto applications = host::known_applications();
  // Matches the remembered name, so "KX_APP_DRAFTING" enters drafting. A name that is not in the
  // table leaves the current application as it is.
  const auto known = std::ranges::find(applications, name, &host::KnownApplication::name);
  if (known != applications.end()) host::enter_application(known->id);
}
