// The host's applications, by number.
#pragma once

enum class ApplicationId {
  kBase = 0,  ///< where the session starts, and where it returns to
  kDrafting = 1,
  kMechanicalRouting = 82,
  kElectricalRouting = 83,
  kLogicalRouting = 84,
};

bool APP_is_current_application(ApplicationId application);
