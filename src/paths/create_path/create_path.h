// Create Path: the user builds a path of control points and segments, or shapes one as a spline.
#pragma once

#include "framework/services/button_callback.h"

void route_create_path();

// The command is for parts whose paths no constraint solver positions. Tells the user when not.
bool can_create_path(const Button& button);
