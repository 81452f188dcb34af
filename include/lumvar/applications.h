// How the host starts, enters and leaves the routing applications.
#pragma once

#include "host/ui/applications.h"
#include "lumvar/export.h"

enum class RoutingMode { kMechanical = 0, kElectrical = 1, kLogical = 2 };

extern "C" {

/// Puts the mechanical application into `record`. Only the first call does anything.
LUMVAR_API void UI_ROUTE_init_application(void*, void*, APP_application_record_t* record);

/// Puts the electrical application into `record`, and registers again what it registered before.
LUMVAR_API void UI_ROUTE_ELEC_init_application(void*, void*, APP_application_record_t* record);
/// Puts the logical application into `record`, and registers again what it registered before.
LUMVAR_API void UI_ROUTE_LGCL_init_application(void*, void*, APP_application_record_t* record);

// What entering and leaving have in common in all three applications.
LUMVAR_API void UI_ROUTE__enter(RoutingMode mode);
LUMVAR_API void UI_ROUTE__exit(RoutingMode mode);

/// Registers the buttons that drafting offers too. Only the first call does anything.
LUMVAR_API void UI_ROUTE_register_drafting_buttons();

// Whether the plant-engineering system is connected. Its connection library sets this.
LUMVAR_API bool UI_ROUTE_IsVarikConnected();
LUMVAR_API void UI_ROUTE_SetIsVarikConnected(bool connected);
}
