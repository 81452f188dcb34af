// The host's real constants, each a setting.
#include "host/system/constants.h"

#include "system/settings.h"

namespace {

// In millimetres; what it measures is the routing commands' own.
host::Setting<double> route_list_length{"acom.122", 0.0254};

}  // namespace

double ACOM_ask_real(AcomReal entry) {
  switch (entry) {
    case AcomReal::kRouteListLength:
      break;
  }
  return route_list_length.value;
}
