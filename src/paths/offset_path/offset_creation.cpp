// What Parallel Offset Path makes of the dialog's values.
#include "paths/offset_path/offset_creation.h"

#include <unordered_set>

#include "framework/services/highlighting.h"
#include "framework/services/model_update.h"
#include "host/geometry/update.h"
#include "host/journal/offset_paths.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/application_view.h"
#include "host/routing/design_rules.h"
#include "host/routing/duplicates.h"
#include "host/routing/plugins.h"
#include "host/routing/segments.h"
#include "host/routing/solver.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/ui/choice_popup.h"
#include "host/ui/messages.h"
#include "paths/duplicate_rcps.h"
#include "paths/selected_stock.h"

namespace {

using KXS::Routing::PathDef;

// Turns the dialog's values into offset paths in the model, with the model changes made through
// journaled calls. Creation builds the whole pattern first, then looks for duplicates if asked,
// deletes what was chosen for removal and, where the part allows it, constrains the pattern. The
// undo mark has to be set before creation, since the closing update runs to the newest mark. The
// list of created objects that creation fills is what log_created_objects works on afterwards.
constexpr const char* kMarkName = "Parallel Offset Path";

void highlight(const PathDef& path, Highlight on) {
  UI_ROUTE_highlight_objects(path.segments, on, HighlightMapping::kIntoWorkOccurrence);
}

// One cell of a rectangular pattern belongs to the parent path, so 3 rows and 4 columns give 11
// new paths. A circular pattern's count already leaves the parent out.
int expected_count(const PatternValues& pattern) {
  return pattern.type == PatternType::kCircular ? pattern.paths
                                                : pattern.rows * pattern.columns - 1;
}

// The values common to both pattern types go into one input; the type decides only which call is
// made and which spacing values go with it.
OffsetPattern make_pattern(const OffsetRequest& request, const ROUTE_sel_opt_s& options) {
  const PatternValues& pattern = request.pattern;
  const VQOpen::Routing::OffsetPatternInput input{
      .part = CONTEXT_ask_work_part(),
      .path = request.path,
      .only_listed_stock = options.specified_stock,
      .stocks = stocks_of_definitions(options),
      .settings = request.settings,
      .axes = request.axes_at_open,
      .axis_end_point = request.axis_end_point,
      .start_angle = pattern.start_angle,
  };
  const auto collection = journaled<VQOpen::Routing::OffsetPathCollection>();
  if (pattern.type == PatternType::kCircular) {
    return collection.CreateCircularPattern(input, pattern.radial_offset, pattern.paths,
                                            pattern.total_angle);
  }
  return collection.CreateRectangularPattern(input, pattern.row_offset, pattern.column_offset,
                                             pattern.rows, pattern.columns, pattern.parent_row,
                                             pattern.parent_column);
}

// Its segments, then the ends of each that are not listed yet.
Tags objects_of_path(Tag path) {
  Tags objects = ES_ROUTE_ask_path_segments(path);
  std::unordered_set<Tag> listed(objects.begin(), objects.end());
  // The count is fixed before the loop, because the loop appends to the same list and the appended
  // ends are not segments. Indexing also stays valid when the list reallocates. Segments s1 from a
  // to b and s2 from b to c give s1, s2, a, b, c.
  for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(objects[i]);
    for (const Tag rcp : {ends.start, ends.end}) {
      if (listed.insert(rcp).second) objects.push_back(rcp);
    }
  }
  return objects;
}

// An empty one means that nothing is to be removed, whether the check found nothing or was not
// asked for.
struct Removal {
  Tags objects;
  std::unordered_set<Tag> losing_paths;  // created paths that lose segments
};

// Makes one list of objects for each created path, searches the part for duplicates of them and
// gathers what is to go. Nothing is deleted here: that is left to create_offset_paths, which first
// needs to know the paths that lose segments.
Removal duplicates_to_remove(const PathDef& selected, const Tags& paths) {
  std::vector<Tags> lists;
  for (const Tag path : paths) lists.push_back(objects_of_path(path));
  const double tolerance = ROUTE_ask_length_tolerance();
  mtStatusArea("Checking for duplicate segments and control points");
  const ROUTE_part_duplicates_s found = ROUTE_find_part_duplicate_sets(kNullTag, lists, tolerance);
  Removal removal;
  if (!found.found_any()) {
    mtClearStatusArea();
    return removal;
  }

  // The selected path's highlight is off while the user chooses. The inner block ends the lifetime
  // of confirming before the highlight returns.
  highlight(selected, Highlight::kOff);
  {
    const ConfirmSelection confirming;
    removal.objects = chosen_for_removal(lists, found);
  }
  highlight(selected, Highlight::kOn);

  if (ROUTE_ask_app_view_merge_dup_rcps(ROUTE_ask_current_app_view())) {
    mtStatusArea("Merging duplicate control points");
    const Tags merged = merge_duplicate_rcps(found, tolerance);
    // Points left over by merging join the user's choice, so that one deletion covers both.
    removal.objects.insert(removal.objects.end(), merged.begin(), merged.end());
  }
  const std::unordered_set<Tag> created(paths.begin(), paths.end());
  for (const Tag object : removal.objects) {
    // Losing a control point alone does not count against a path; only a removed segment does.
    if (!KXS::Routing::IsSegment(object)) continue;
    for (const Tag path : ES_ROUTE_ask_segment_paths(object)) {
      // A segment can also belong to paths from outside this pattern, and these are not counted as
      // losing.
      if (!created.contains(path)) continue;
      removal.losing_paths.insert(path);
      break;
    }
  }
  return removal;
}

}  // namespace

// Feeds the pattern values to the position generators and returns points, where make_pattern
// returns created paths.
std::vector<Vec3> pattern_positions(const PatternValues& values, const PatternAxes& axes,
                                    const PathStart& start) {
  if (values.type == PatternType::kCircular) {
    return ROUTE_generate_circular_pattern(values.start_angle, axes, start.location, start.tangent,
                                           values.paths, values.total_angle, values.radial_offset);
  }
  return ROUTE_generate_rectangular_pattern(
      values.start_angle, axes, start.location, start.tangent, values.row_offset,
      values.column_offset, values.rows, values.columns, values.parent_row, values.parent_column);
}

void set_offset_mark(const PathDef& path) {
  highlight(path, Highlight::kOff);
  try {
    journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, kMarkName);
  } catch (const KXS::Error::Severe& error) {
    // Keeps the original error code but replaces the message with one that names this operation.
    ERROR_raise(error.askCode(), "Cannot set undo mark for parallel offset path operation");
  }
  highlight(path, Highlight::kOn);
}

// Appends to created and leaves its earlier contents in place. Each path that keeps its segments
// is followed by those segments; a losing path is left out and not counted.
void create_offset_paths(const OffsetRequest& request, const ROUTE_sel_opt_s& options,
                         Tags& created) {
  const OffsetPattern pattern = make_pattern(request, options);
  const Removal removal =
      request.check_duplicates ? duplicates_to_remove(request.path, pattern.paths) : Removal{};
  int kept = 0;
  for (const Tag path : pattern.paths) {
    if (removal.losing_paths.contains(path)) continue;
    ++kept;
    created.push_back(path);
    const Tags segments = ES_ROUTE_ask_path_segments(path);
    created.insert(created.end(), segments.begin(), segments.end());
  }
  const Tag part = CONTEXT_ask_work_part();
  // By now created is filled, so the caller has the list even if the deletion throws.
  if (!removal.objects.empty()) {
    journaled<VQOpen::Routing::RouteManager>().DeleteObjects(part, removal.objects);
  }
  // The deletion above may have taken the pattern with it, so it is tested for being alive before
  // it is constrained.
  if (ROUTE_is_zrk3_active(part) && RM_ask_alive_state(pattern.pattern)) {
    journaled<VQOpen::Routing::OffsetPathCollection>().ConstrainPattern(pattern.pattern);
    update_to_newest_mark();
  }
  // If 2 of the 11 paths of a 3 by 4 pattern lose segments, this reports 9 of 11.
  mtStatusArea(formatted(nat110("%d of %d Offset paths successfully created"), kept,
                         expected_count(request.pattern)));
}

void log_created_objects(const Tags& created) {
  Tags kept;
  for (const Tag object : created) {
    // Later steps may have deleted an object or marked it for deletion, and such objects are not
    // logged. The tests are finished before the first object is logged, so logging cannot affect
    // the choice.
    if (RM_ask_alive_state(object) && !UPDATE_is_logged_for_delete(object)) kept.push_back(object);
  }
  for (const Tag object : kept) KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(object);
  // The callbacks receive the full list, not the filtered one, and are skipped only when nothing
  // was created.
  if (!created.empty()) ROUTE_execute_callbacks(RoutingCallbackReason::kOffsetPath, created);
}
