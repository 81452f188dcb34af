// Convert Splines: brings the spline segments of the work part to the present model of splines.
#pragma once

#include <span>

#include "host/system/tag.h"

void UI_ROUTE_convert_splines_command();

// Lists what a conversion changed: for each spline its ends and its lengths before and after.
void UI_ROUTE_convert_splines(double seconds, std::span<const Tag> splines,
                              std::span<const double> lengths_before,
                              std::span<const double> lengths_after);
