#include "path_models.h"

#include "host/system/text.h"
#include "player.h"

namespace bench {
namespace {

constexpr int kPointsPerPath = 100;
constexpr int kAppliesPerPoint = 10;
constexpr double kStep = 100;

std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

}  // namespace

void build_control_points(int control_points) {
  for (int row = 1; row <= control_points / kPointsPerPath; ++row) {
    std::string path = "path";
    for (int i = 0; i < kPointsPerPath; ++i) path += point(kStep * i, kStep * row, kStep);
    perform(path);
  }
}

int offset_applies(int control_points) { return control_points / kAppliesPerPoint; }

void build_preview_path(int segments) {
  std::string path = "path";
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, 0, 0);
  perform(path + formatted(" stock P25 as preview_%d", segments));
}

std::string preview_segment(int segments, int index) {
  return formatted("preview_%d.%d", segments, index);
}

}  // namespace bench
