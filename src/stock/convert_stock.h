// Convert Stock: gives the stock of the work part, and of the parts below it, component parts.
#pragma once

#include <optional>

#include "host/ui/response.h"

// Answers the dialog's response; nothing when the work part may have no components.
std::optional<Response> UI_ROUTE_convert_stock_to_components();
