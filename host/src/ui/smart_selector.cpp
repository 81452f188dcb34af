// The smart selector is a setting here.
#include "host/ui/smart_selector.h"

#include "system/settings.h"

namespace {

constexpr int kNoHandler = 0;
host::Setting<int> mode{"smart-selector-mode", kNoHandler};

}  // namespace

std::optional<SmartSelectorMode> UI_SS_get_handler() {
  if (mode.value == kNoHandler) return std::nullopt;
  return SmartSelectorMode{mode.value};
}
