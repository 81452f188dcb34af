// What a pick means for the origin and the align vector of a port.
#pragma once

#include <optional>

#include "parts/qualify/ports/port_definition.h"

// In the order of the dialogs' "Filter" choice.
enum class OriginMethod { kPoint, kCsys, kFace, kTwoLines };

// What can be picked with a method other than kPoint, which picks through a point tool.
SelectionMask origin_mask(OriginMethod method);

// `source` is what the point tool says about `picked`; it counts for kPoint alone. With kTwoLines
// the origin stays undefined until the second pick.
void route_port_set_origin_from_object(Tag picked, route_port_definition_s& record,
                                       OriginMethod method, const PointSource& source);

// Has later picks of two edges point their normal the other way, for as long as the host runs.
void toggle_two_lines_flip();

// The next of +Z, -Z, +Y, -Y, +X and -X; nothing for a vector that is none of them.
std::optional<Vec3> route_port_cycle_csys_axis(const Matrix3& axes, const Vec3& vector);
// In the work part's coordinates; nothing unless the origin was picked on a coordinate system.
std::optional<Matrix3> origin_csys_axes(const route_port_definition_s& record);
