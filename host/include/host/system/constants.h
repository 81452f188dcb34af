// The host's table of real constants, by their place in it.
#pragma once

enum class AcomReal { kRouteListLength = 122 };  // a length in millimetres

// The setting "acom.NUMBER" gives an entry its value.
double ACOM_ask_real(AcomReal entry);
