// The journaled offset path collection, and the offset paths themselves.
#pragma once

#include <span>

#include "host/journal/journal.h"
#include "host/routing/offset_paths.h"

namespace VQOpen::Routing {

// What both patterns take before their own values. The pattern is laid out from the path's first
// control point, in axes that point to the axis end point; `axes` are journaled only.
struct OffsetPatternInput {
  Tag part = kNullTag;
  KXS::Routing::PathDef path;
  bool only_listed_stock = false;
  Tags stocks;
  OffsetSettings settings;
  PatternAxes axes;
  Vec3 axis_end_point;
  double start_angle = 0.0;  // degrees
};

class OffsetPathCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.OffsetPathCollection";
  using Interface::Interface;

  OffsetPattern CreateCircularPattern(const OffsetPatternInput& input, double radial_offset,
                                      int count, double total_angle) const;
  OffsetPattern CreateRectangularPattern(const OffsetPatternInput& input, double row_offset,
                                         double column_offset, int rows, int columns,
                                         int parent_row, int parent_column) const;
  // Gives the paths of the pattern the assembly constraints of the solver.
  void ConstrainPattern(Tag pattern) const;
};

class OffsetPath : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.OffsetPath";
  using Interface::Interface;

  // Each answers whether it changed anything.
  bool RemoveFromParent(Tag path) const;
  bool RemoveImmediateChildren(Tag path) const;
};

}  // namespace VQOpen::Routing
