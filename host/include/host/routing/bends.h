// The bends of a stock, and the tables that a tube-bending machine needs of them.
// Lengths are in part units and angles in degrees.
#pragma once

#include <optional>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"

// An end of the stock (radius 0), or the point where the two straights of a bend would meet.
struct BendPoint {
  Vec3 position;
  double radius = 0.0;
};

struct ROUTE_bend_segment_info_s {
  Tag stock = kNullTag;
  std::vector<BendPoint> points;  // from end to end, in the displayed part's coordinates
};

// For a stock or anything that belongs to one. Nothing when the stock has no two ends.
std::optional<ROUTE_bend_segment_info_s> ROUTE_bend_report_get_segment_info(Tag object);
ROUTE_bend_segment_info_s ROUTE_bend_report_reverse_direction(ROUTE_bend_segment_info_s info);

// The points in the work coordinate system.
using ROUTE_bend_report_xyz_s = std::vector<BendPoint>;

// In the two tables below each row is a straight and the bend after it. The last has no bend.

struct ROUTE_bend_report_ybc_s {
  struct Row {
    double y = 0.0;  // feed: the length of the straight
    double b = 0.0;  // turn from the plane of the previous bend, right-handed about the feed
    double c = 0.0;  // bend angle
    double radius = 0.0;
  };
  std::vector<Row> rows;
  double developed_length = 0.0;
};

struct ROUTE_bend_report_mil98_s {
  struct Row {
    double c = 0.0;  // developed length from the start of the stock to the start of the bend
    double f = 0.0;  // bend radius
    double e = 0.0;  // turn from the plane of the first bend, from 0 up to 360
    double g = 0.0;  // bend angle
    double y = 0.0;  // length of the straight
  };
  std::vector<Row> rows;
  double developed_length = 0.0;
};

ROUTE_bend_report_xyz_s ROUTE_bend_report_generate_xyz_report(const ROUTE_bend_segment_info_s&);
ROUTE_bend_report_ybc_s ROUTE_bend_report_generate_ybc_report(const ROUTE_bend_segment_info_s&);
ROUTE_bend_report_mil98_s ROUTE_bend_report_generate_mil98_report(const ROUTE_bend_segment_info_s&);
