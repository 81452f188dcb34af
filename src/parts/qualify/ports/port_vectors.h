// What the user's picks, and Cycle Direction, do to the align and rotation vectors of a port.
#pragma once

#include "parts/qualify/ports/port_definition.h"

// A vector that takes the place of an earlier one cuts the port loose from its origin's geometry.
void set_align_from_direction(route_port_definition_s& record, Tag direction);

// `picked` is a direction, or a point that the vector is to aim at; `source` tells of the latter.
// One that gives nothing at right angles to the align vector changes nothing.
void set_rotation_from_pick(route_port_definition_s& record, Tag picked, const PointSource& source);
void remove_rotation(route_port_definition_s& record);
// Drops a rotation vector that the align vector has come to lie along, and proposes one for an
// origin on a coordinate system.
void review_rotation(route_port_definition_s& record);

// Each reverses the vector, or moves it on to the next axis of the origin's coordinate system.
void cycle_align(route_port_definition_s& record);
void cycle_rotation(route_port_definition_s& record);
