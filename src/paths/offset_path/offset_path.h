// Parallel Offset Path: copies of one path in a circular or rectangular pattern around it.
#pragma once

void route_offset_path();
