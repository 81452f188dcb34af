// The message that every command shows when a part or a stock of the library cannot be loaded.
#pragma once

#include <string_view>

#include "host/routing/characteristic_map.h"
#include "host/system/error_codes.h"

void UI_ROUTE_report_part_load_error(ErrorCode code, std::string_view title, const CharxMap& part);
