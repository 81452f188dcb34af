// The cases of creating and editing paths: Create Path's offsets, Transform Path's preview.
#include "cases.h"
#include "floors.h"
#include "host/system/text.h"
#include "models.h"
#include "path_floors.h"
#include "path_models.h"
#include "player.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;

// Runs `steps` again and again as the timed work, on the model of the benchmark's size.
std::function<void(benchmark::State&)> timed_steps(const std::string& model, const Builder& build,
                                                   std::function<Steps(int)> steps) {
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build);
    const Steps once = steps(size);
    for (auto _ : state) play(once);
  };
}

// Cancel keeps the finished segments; the undo button then takes back the last Apply's mark and
// the command's.
Steps offset_path_of_applies(int control_points) {
  Steps steps{
      "default-stock P25",
      "press KX_ROUTE_CREATE_PATH",
      "push Settings",
      "set \"Assign Stock\" Default",
      "push Simple",
      "set Mode None",
      formatted("click %g %g %g", kOffsetPathStart.x, kOffsetPathStart.y, kOffsetPathStart.z),
      "set Mode \"WCS Offset\"",
      formatted("set XC %g", kOffsetPathStep.x),
      formatted("set YC %g", kOffsetPathStep.y),
      formatted("set ZC %g", kOffsetPathStep.z)};
  for (int i = 0; i < offset_applies(control_points); ++i) steps.emplace_back("apply");
  steps.insert(steps.end(), {"cancel", "undo", "undo"});
  return steps;
}

// The handles are dragged without Move or Copy, so nothing changes.
Steps preview_copies_while_dragging(int segments) {
  std::string all = "preselect";
  for (int i = 1; i <= segments; ++i) all += " " + preview_segment(segments, i);
  Steps steps{all, "press KX_ROUTE_TRANSFORM_PATH",
              formatted("set \"Number of Copies\" %d", kPreviewCopies)};
  for (int drag = 0; drag < kPreviewDrags; ++drag) {
    steps.emplace_back(formatted("handle drag XC %g", kPreviewDragStep));
  }
  steps.emplace_back("cancel");
  return steps;
}

}  // namespace

std::vector<Case> path_cases() {
  return {
      {"Create Path: WCS Offset Applies with default stock among control points", 5'000, 50'000,
       kLimit, timed_steps("control_points", build_control_points, offset_path_of_applies),
       timed_floor("control_points", build_control_points, offset_path_with_default_stock)},
      {"Transform Path: ten copies of one stock previewed over twenty drags", 500, 5'000, kLimit,
       timed_steps("preview", build_preview_path, preview_copies_while_dragging),
       timed_floor("preview", build_preview_path, copies_previewed_at_each_drag)},
  };
}

}  // namespace bench
