// The order in which people expect names with numbers in them.
#pragma once

#include <string_view>

/// Below, at or above 0, as for strcmp, but runs of digits go by their value: F2 is before F10.
int KX_STRING_compare_num(std::string_view first, std::string_view second);
