// The design-rule checks behind buttons. lumvar/checks.h has the one that follows other commands.
#pragma once

#include <span>

#include "host/system/tag.h"

// Checks the whole work part, and shows what it finds.
void UI_ROUTE_check_interactive();
// Shows the violations that earlier checks have stored.
void route_browse_violations();

enum class BlankOption { kUnblank = 0, kBlank = 1 };

// Concerns only the overridden violations among `objects`: the others are always shown.
void UI_ROUTE_blank_violations(std::span<const Tag> objects, BlankOption option);
