// The host's applications, by number.
#pragma once

#include <string>
#include <string_view>

enum class ApplicationId {
  kBase = 0,  ///< where the session starts, and where it returns to
  kDrafting = 1,
  kMechanicalRouting = 82,
  kElectricalRouting = 83,
  kLogicalRouting = 84,
};

bool APP_is_current_application(ApplicationId application);

/// The name by which parts remember the application they were last saved in.
std::string APP_ask_current_app_name();
/// Changes to the application of that name; a name that no application has changes nothing.
void UI_APP_change_application(std::string_view name);
