// Where the graphics window puts what belongs to an object.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

/// The middle of a curve or of any other object's extent; else the origin of its component.
Vec3 DSS_ask_label_position(Tag object);
