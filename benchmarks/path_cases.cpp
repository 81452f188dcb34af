// The cases of creating and editing paths: Create Path's offsets, Transform Path's preview and
// its copies.
#include "cases.h"
#include "edit_floors.h"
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
constexpr double kOneObjectLimit = 2;
constexpr int kOverlappingCopies = 10;

// Cancel keeps the finished segments; the undo button then takes back the last Apply, then the one
// before it, as each Apply has a mark of its own. The rest of the path is taken back after the
// steps, so that each time makes the whole path anew, as the first time does.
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

// The second pattern lies on the first: all its sets are kept, and Cancel keeps both. The undo
// button then takes back each Apply's mark.
Steps pattern_applied_twice(int segments) {
  return {"press KX_ROUTE_OFFSET_PATH",
          "set Method Path",
          formatted("pick straight_%d.1", segments),
          formatted("pick straight_%d.%d", segments, segments),
          "ok",
          "set @6 Rectangular",
          formatted("set \"Number of Rows\" %d", kPatternRows),
          formatted("set \"Number of Columns\" %d", kPatternColumns),
          formatted("set \"Row Offset\" %g", kPatternOffset),
          formatted("set \"Column Offset\" %g", kPatternOffset),
          "apply",
          "apply",
          "ok",
          "cancel",
          "undo",
          "undo"};
}

// The tree shows the parent with its children below it; the undo button inside the dialog takes
// the removal back, and Cancel leaves nothing else.
Steps remove_all_children_from_parent(int children) {
  std::string all = "tree select";
  for (int row = 1; row <= children; ++row) all += formatted(" @%d", row);
  return {"press KX_ROUTE_MANAGE_ASSOCIATIVE_PATHS",
          all,
          "push Information",
          "push \"Remove from Parent\"",
          "undo",
          "cancel"};
}

// Only a motion shows the spline that grows, so the cursor moves to each point before its click.
// Cancel takes back all of a spline that is not finished.
Steps spline_of_points_then_a_drag(int points) {
  Steps steps{"press KX_ROUTE_CREATE_PATH", "push Settings", "set \"Generate Splines\" on",
              "push Simple"};
  for (int i = 0; i < points; ++i) {
    steps.emplace_back("cursor " + spline_point(i));
    steps.emplace_back("click " + spline_point(i));
  }
  std::string drag = "drag handle-at " + spline_point(0);
  for (int step = 1; step <= kSplineDragSteps; ++step) drag += formatted(" to 0 %d 0", step);
  steps.emplace_back(drag);
  steps.emplace_back("cancel");
  return steps;
}

// Each copy one segment along from the one before, so that each lies mostly on the others: the
// first is given up, the others kept. The undo button takes the copies back.
Steps copies_onto_itself(int segments) {
  std::string all = "preselect";
  for (int i = 1; i <= segments; ++i) all += formatted(" straight_%d.%d", segments, i);
  return {all,
          "press KX_ROUTE_TRANSFORM_PATH",
          formatted("set \"Number of Copies\" %d", kOverlappingCopies),
          "set Transformation Translate",
          "set DX 100",
          "ok",
          "push Copy",
          "set @0 \"Set 1 -> Keep\"",
          "set @1 \"Delete Set\"",
          "ok",
          "cancel",
          "undo"};
}

// Cancel keeps where the drag left the valve; the undo button takes it back.
Steps drag_a_valve_on_its_hose(int valves) {
  std::string drag = formatted("drag pump_%d at 0 0 0", valves);
  for (int step = 1; step <= kSplineDragSteps; ++step) drag += formatted(" to 0 %d 0", step);
  return {"press KX_ROUTE_CREATE_PATH",
          "push Shape",
          formatted("pick segment-at %s", kHoseMiddle),
          drag,
          "cancel",
          "undo"};
}

}  // namespace

std::vector<Case> path_cases() {
  return {
      {"Create Path: WCS Offset Applies with default stock among control points", 5'000, 50'000,
       kLimit,
       timed("control_points", build_control_points, each_time_undone(offset_path_of_applies)),
       timed_floor("control_points", build_control_points, offset_path_with_default_stock)},
      {"Transform Path: ten copies of one stock previewed over twenty drags", 500, 5'000, kLimit,
       timed("preview", build_preview_path, each_time(preview_copies_while_dragging)),
       timed_floor("preview", build_preview_path, copies_previewed_at_each_drag)},
      {"Parallel Offset Path: a ten by ten pattern applied twice, with duplicates", 50, 500, kLimit,
       timed("straight", build_straight, each_time(pattern_applied_twice)),
       timed_floor("straight", build_straight, pattern_made_twice_with_duplicates_found)},
      {"Transform Path: ten copies, each lying on the one before, with duplicates", 200, 2'000,
       kLimit, timed("straight", build_straight, each_time(copies_onto_itself)),
       timed_floor("straight", build_straight,
                   [](int segments) {
                     return copies_with_the_first_removed(segments, kOverlappingCopies);
                   })},
      {"Manage Associative Paths: select all children, Information, Remove from Parent", 500, 5'000,
       kLimit,
       timed("offset_children", build_offset_children, each_time(remove_all_children_from_parent)),
       timed_floor("offset_children", build_offset_children, children_listed_and_removed)},
      {"Create Path: a spline of points, then one dragged in two hundred steps", 50, 500, kLimit,
       timed(
           "empty", [](int) {}, each_time(spline_of_points_then_a_drag)),
       timed_floor(
           "empty", [](int) {}, spline_made_then_dragged)},
      {"Create Path's Shape page: a valve dragged in two hundred steps on its hose", 500, 5'000,
       kOneObjectLimit,
       timed("valves_and_hose", build_valves_and_hose, each_time(drag_a_valve_on_its_hose))},
  };
}

}  // namespace bench
