// The arrows that show how a part may slide and turn. All is given in the work part's coordinates.
#pragma once

#include "host/display/temporary.h"

void draw_arrow(const Vec3& position, const Vec3& direction, const ConeheadSizes& sizes = {});
// Two curved arrows, one for each sense of turning.
void draw_turning_arrows(const Vec3& centre, const Vec3& axis, double radius = 1.0,
                         Colour colour = Colour::kSystem);
