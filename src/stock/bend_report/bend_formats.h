// The five text formats of a bend report. Machines read these: every blank counts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/part/part.h"
#include "host/routing/bends.h"

namespace bend_formats {

using Lines = std::vector<std::string>;

Lines xyz_table(const ROUTE_bend_report_xyz_s& points);
Lines ybc_table(const ROUTE_bend_report_ybc_s& table);
Lines mil98_table(const ROUTE_bend_report_mil98_s& table);

// What the two machine formats tell of the tube.
struct Tube {
  std::string part_name;
  PartUnits units = PartUnits::kMillimetres;
  ROUTE_bend_report_xyz_s points;
};

struct FifComments {
  std::size_t selected_count = 0;  // also counts the titles that have no line
  Lines lines;
};

Lines fif_file(const Tube& tube, std::optional<double> diameter, const FifComments& comments);
Lines supravision_file(const Tube& tube, double diameter, double length);

}  // namespace bend_formats
