// The smart objects through which a port follows the geometry that it was defined on.
#pragma once

#include "parts/qualify/picked_geometry.h"
#include "parts/qualify/ports/port_definition.h"

// Makes the record's point and direction objects, at least one of which it has, into its axis.
void route_port_axis_from_point_and_direction(route_port_definition_s& record);

// Builds the axis that suits the origin object, which `origin` is resolved from. Geometry that does
// not run along the align vector leaves the port plain, and so does any that follows the port.
void route_port_derive_geometry(route_port_definition_s& record, const ResolvedObject& origin);
