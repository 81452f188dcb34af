// The smart selector, which lets a pick climb from an object to the components above it.
#pragma once

#include <optional>

enum class SmartSelectorMode { kComponents = 1 };

/// The mode of its handler; nothing while no handler is installed.
std::optional<SmartSelectorMode> UI_SS_get_handler();
