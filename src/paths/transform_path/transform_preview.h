// The preview of Transform Path: one image of the objects for each copy.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

// Draws into the temporary display group that the caller has started.
void draw_transform_preview(const Tags& objects, const Transform& motion, int copies);
