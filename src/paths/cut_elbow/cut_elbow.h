// Cut Elbow: places elbows at corners of paths that turn less than the elbow does, each cut down
// to its corner.
#pragma once

#include "host/routing/characteristic_map.h"

void route_cut_elbow();

// Forgets the elbow that the command was given last; runs whenever the application view changes.
const CharxMap& route_cut_elbow_clear_charx();
