// Cut elbows: an elbow of the part library that turns further than a corner of a path, cut down
// to the corner. A cut part is made once for each elbow and angle, and found again after that.
#pragma once

#include <optional>
#include <string>

#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

// How far, in degrees, the path turns at `rcp` when an elbow of `elbow_angle` degrees can be cut
// to fit it: the control point joins exactly two segments or is the apex of a bend, and the legs
// meet at more than 180 - `elbow_angle` and less than 180 degrees. Otherwise nothing.
std::optional<double> ROUTE_validate_cut_elbow_crn(Tag rcp, double elbow_angle);

struct CutElbow {
  Tag part = kNullTag;
  std::string data;  // the part that it was cut from
};

// The elbow that `elbow` describes, cut so that it turns by `cut_angle` degrees: its first port
// stays, and the second comes back along the bend. Nothing when the elbow cannot be loaded, or
// has not two fitting ports that meet as the ends of a bend do.
std::optional<CutElbow> ROUTE_find_or_load_cut_elbow(double cut_angle, const CharxMap& elbow);

// Gives a component the characteristics of the cut elbow that it is.
void ROUTE_set_cut_elbow_charx(Tag part_occ, const std::string& data, double cut_angle);
