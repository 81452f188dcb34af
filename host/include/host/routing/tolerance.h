// The units and tolerances that the routing model works with.
#pragma once

#include "host/part/part.h"
#include "host/system/tag.h"

// Two positions this close together are the same place. In the units of the object's part, or of
// the work part for the null tag.
double ROUTE_ask_length_tolerance(Tag object = kNullTag);

// The modeller's own tolerance, which is finer and the same in every part.
inline double EQ_ask_length_tolerance() { return 1e-5; }

// Of the object's part, or of the work part for the null tag.
PartUnits ROUTE_ask_part_units(Tag object = kNullTag);
