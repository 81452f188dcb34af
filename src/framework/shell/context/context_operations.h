// The routing buttons that the context menu of a selected object offers.
#pragma once

#include "framework/shell/application.h"

/// Called at each enter; nothing is taken back at the exit. No kind counts as mechanical.
void UI_ROUTE_register_context_operations(ApplicationKind kind);
