// The choice popup: a column of buttons, with OK, Back and Cancel.
#pragma once

#include <string_view>

#include "host/system/guard.h"

enum class PopupResponse {
  kBack = 1,
  kCancel = 2,
  kOk = 3,
  kGraphicsClick = 4,
  kFirstButton = 7,
  kSecondButton = 8,
  kThirdButton = 9,
};

/// Each label in `buttons` is ended by '*'. The buttons answer kFirstButton, and on from there.
PopupResponse gt1050(std::string_view title, std::string_view buttons);

/// While this lives the user is choosing between candidates: a click in the graphics window
/// answers the popup.
class [[nodiscard]] ConfirmSelection : Guard {
 public:
  ConfirmSelection();
  ~ConfirmSelection();
};
