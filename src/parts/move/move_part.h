// Move Part: moves one routing component after another, each by one of five methods, and has the
// routing follow.
#pragma once

void route_reposition_part();
