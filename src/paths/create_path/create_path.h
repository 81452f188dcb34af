// Create Path: the user builds a path of control points and segments, or shapes one as a spline.
#pragma once

void route_create_path();
