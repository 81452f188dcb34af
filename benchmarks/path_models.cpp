/*
 * Builds the path models by playing console commands, and works out from an index the names and
 * places that callers need afterwards. The size goes into nicknames such as preview_N and
 * parent_N, so models of two sizes do not share them. Nothing here undoes what it builds.
 */
#include "path_models.h"

#include "host/system/text.h"
#include "player.h"

namespace bench {
namespace {

constexpr int kPointsPerPath = 100;
constexpr int kAppliesPerPoint = 10;
constexpr double kStep = 100;
constexpr double kValveSpacing = 1000;

std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

}  // namespace

void build_control_points(int control_points) {
  // Rows count from 1, which keeps each path off the X axis. The division drops a remainder: 250
  // points asked for give two rows, 200 points.
  for (int row = 1; row <= control_points / kPointsPerPath; ++row) {
    std::string path = "path";
    for (int i = 0; i < kPointsPerPath; ++i) path += point(kStep * i, kStep * row, kStep);
    perform(path);
  }
}

int offset_applies(int control_points) { return control_points / kAppliesPerPoint; }

void build_preview_path(int segments) {
  std::string path = "path";
  // N segments need N + 1 points, hence <=.
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, 0, 0);
  perform(path + formatted(" stock P25 as preview_%d", segments));
}

std::string preview_segment(int segments, int index) {
  return formatted("preview_%d.%d", segments, index);
}

void build_offset_children(int children) {
  perform(formatted("path 0 0 0  %g 0 0 as parent_%d", kStep, children));
  play({formatted("preselect parent_%d.1", children), "press KX_ROUTE_OFFSET_PATH",
        "set @6 Circular", formatted("set \"Number of Paths\" %d", children), "ok"});
}

// Index 0 gives (0, 0, 0), 1 gives (100, 100, 0), 2 gives (200, 0, 0).
Vec3 spline_place(int index) { return {kStep * index, index % 2 == 0 ? 0.0 : kStep, 0}; }

std::string spline_point(int index) {
  const Vec3 place = spline_place(index);
  return formatted("%g %g %g", place.x, place.y, place.z);
}

void build_valves_and_hose(int valves) {
  for (int i = 1; i <= valves; ++i) {
    perform(formatted("component gate_valve.prt at %g %g 0", kValveSpacing * i, kValveSpacing));
  }
  perform(formatted("component gate_valve.prt at 0 0 0 as pump_%d", valves));
  // The cancel comes last because play() ends the run if a dialog is left open.
  play({"press KX_ROUTE_CREATE_PATH", "push Settings", "set \"Generate Splines\" on", "push Simple",
        formatted("pick pump_%d/outlet", valves), "cursor 0 0 300", "click 0 0 300", "apply",
        "cancel"});
}

}  // namespace bench
