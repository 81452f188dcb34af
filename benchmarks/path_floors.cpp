/*
 * Makes the floor work for creating, copying, offsetting and detaching paths. Tags that the model
 * supplies by nickname are found as the Work is made; the Work then calls the host's routing
 * operations directly. Those that create or change objects run inside undone, while the drag
 * preview just draws and highlights, and clears both itself. Helpers turn characteristics into the
 * lists that stock assignment takes, gather a path's objects for the duplicate search, and write a
 * child's part of the information text.
 */
#include "path_floors.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/display/highlight.h"
#include "host/display/labels.h"
#include "host/display/temporary.h"
#include "host/display/transform_path.h"
#include "host/geometry/curves.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/journal/control_points.h"
#include "host/journal/offset_paths.h"
#include "host/journal/preferences.h"
#include "host/journal/segments.h"
#include "host/journal/session.h"
#include "host/journal/stock.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/duplicates.h"
#include "host/routing/fixed_length_spline.h"
#include "host/routing/info_text.h"
#include "host/routing/offset_paths.h"
#include "host/routing/paths.h"
#include "host/routing/preferences.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/modules.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/tree_list.h"
#include "path_models.h"
#include "system/store.h"

namespace bench {
namespace {

namespace TPB = KXS::Routing::TransformPathBuilder;
using VQOpen::Routing::CharacteristicList;
using VQOpen::Routing::CheckExisting;

constexpr int kLoadAsHostLibrary = 2;
constexpr double kLabelHeight = 0.125;

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

// Loads the module at each call and stops on a null result before the cast. The cast is unchecked,
// so the init function named here must return exactly an IComponentLibrary pointer.
KXS::RovatComp::IComponentLibrary& component_library() {
  void* library = LDR_load_module("librovatcomp", "ROVATCOMP_init_module", kLoadAsHostLibrary);
  if (!library) ERROR_internal("the component library does not load");
  return *static_cast<KXS::RovatComp::IComponentLibrary*>(library);
}

// The journal interface makes the list and the component library fills it from the map, so both
// are needed for one list.
CharacteristicList characteristic_list(const CharxMap& characteristics) {
  CharacteristicList list = unjournaled<VQOpen::Preferences::RoutingPartLibrary>().CreateCriteria();
  component_library().FillCharacteristicList(characteristics, list);
  return list;
}

// Gives the segments first, then each end point once, however many segments share it. A chain of
// three segments has six ends, two pairs of them shared, so the result is 3 segments and 4 points.
Tags objects_of_path(Tag path) {
  Tags objects = ES_ROUTE_ask_path_segments(path);
  std::unordered_set<Tag> listed(objects.begin(), objects.end());
  // The count is fixed before the loop because objects grows inside it; otherwise the loop would
  // go on to ask the added points for segment ends. Indexing also stays valid when push_back moves
  // the storage.
  for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(objects[i]);
    for (const Tag rcp : {ends.start, ends.end}) {
      if (listed.insert(rcp).second) objects.push_back(rcp);
    }
  }
  return objects;
}

// Passes the text on untranslated, as it is already formatted with tags and numbers.
void add_text(std::string& text, std::string_view string) {
  ROUTE_add_info_string(text, string, Translate::kNo);
}

// What Information lists of a child: its segments, their length, its offset from its parent and
// the parent's number; its segments show its number.
void list_child(std::string& text, Tag path, int number, int parent_number) {
  add_text(text, formatted("Path %d", number));
  ROUTE_add_info_newline(text);
  const Tags segments = ES_ROUTE_ask_path_segments(path);
  add_text(text, formatted("    Number of segments: %d", ES_ROUTE_ask_offset_path_num_segs(path)));
  ROUTE_add_info_newline(text);
  add_text(text, "    Segment identifiers: ");
  // Summed in the same loop that writes the identifiers, and written after them.
  double length = 0.0;
  for (const Tag segment : segments) {
    add_text(text, formatted("%u", segment));
    // The length is taken along the segment's guide curve, not between its end points.
    length += EVC_initialize(ES_ROUTE_ask_segment_guide_crv(segment)).length();
    DSS_TEMP_display_text(DSS_ask_label_position(segment), formatted("%d", number), kLabelHeight);
  }
  ROUTE_add_info_newline(text);
  add_text(text, "    Path length: ");
  ROUTE_add_info_double(text, length);
  ROUTE_add_info_newline(text);
  const Vec3 offset = ES_ROUTE_ask_slave_path_offset(path);
  // The same offset turned from the work part's space to the displayed part's; each axis below
  // writes the two values side by side.
  const Vec3 shown = CONTEXT_adjust_vector(offset, Space::kWorkPart, Space::kDisplayedPart);
  for (int axis = 0; axis < 3; ++axis) {
    ROUTE_add_info_double(text, offset[axis]);
    ROUTE_add_info_double(text, shown[axis]);
    ROUTE_add_info_newline(text);
  }
  add_text(text, formatted("    Path associativity\n        Path %d\n            Parent path %d",
                           number, parent_number));
  ROUTE_add_info_newline(text);
}

}  // namespace

Work offset_path_with_default_stock(int control_points) {
  const int applies = offset_applies(control_points);
  return undone([applies] {
    const Tag part = CONTEXT_ask_work_part();
    // Follows the application view's own setting for merging control points, and holds for every
    // point made below.
    const CheckExisting merge = ROUTE_ask_app_view_merge_dup_rcps(ROUTE_ask_current_app_view())
                                    ? CheckExisting::kCheck
                                    : CheckExisting::kDontCheck;
    const auto rcps = unjournaled<VQOpen::Routing::ControlPointCollection>();
    const auto segments = unjournaled<VQOpen::Routing::SegmentManager>();
    const auto stocks = unjournaled<VQOpen::Routing::StockCollection>();
    const auto update = unjournaled<VQOpen::Update>();
    const auto session = unjournaled<VQOpen::Session>();
    const LibraryChoice stock = ROUTE_AskPrefsStock();
    // Both lists are made once before the loop, as every Apply assigns the same stock.
    const CharacteristicList entry = characteristic_list(stock.entry);
    const CharacteristicList applied = characteristic_list(stock.applied);
    const std::string tile = ROUTE_ask_current_tile();
    // The path grows from this point, each new one offset from the last: three applies give three
    // segments and four points, the last at the start plus three steps.
    Tag last = rcps.CreateAtPosition(part, kOffsetPathStart, merge).rcp;
    for (int i = 0; i < applies; ++i) {
      const Tag next = rcps.CreateAtWcsOffset(part, last, kOffsetPathStep, merge).rcp;
      const Tag segment = segments.CreateLineSegment(part, last, next);
      // Comes after the segment is made and before GetStockStyle is read for it.
      stocks.Refresh(part);
      if (stocks.AddStock(segment, entry, applied, stocks.GetStockStyle(), tile) !=
          ErrorCode::kOk) {
        ERROR_internal("the default stock cannot be assigned");
      }
      stocks.Refresh(part);
      // The segment and both its ends are logged, so that the update that follows takes in all
      // three.
      for (const Tag changed : {segment, last, next}) UPDATE_log_entity_to_update(changed);
      // The mark is asked for in each pass, so it is the newest at that moment.
      update.DoUpdate(session.GetNewestUndoMark());
      // The new end becomes the start of the next segment.
      last = next;
    }
  });
}

Work copies_previewed_at_each_drag(int segments) {
  Tags given;
  for (int i = 1; i <= segments; ++i) given.push_back(nicknamed(preview_segment(segments, i)));
  return [given] {
    {
      // The inner braces end this series before the preview starts to draw.
      const DisplaySeries series;
      for (const Tag object : given) DSS_HILT_highlight_object(object);
    }
    Tags drawn;
    for (const Tag segment : given) {
      const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
      drawn.insert(drawn.end(), {segment, ends.start, ends.end});
    }
    // Needs at least one segment, and a stock on the first one; that stock's bodies are drawn for
    // the whole selection.
    const Tag stock = ES_ROUTE_ask_segment_stock(given.front()).front();
    drawn.push_back(ES_ROUTE_ask_segment_end_objs(given.front()).start);
    drawn.push_back(ES_ROUTE_ask_segment_end_objs(given.back()).end);
    for (const Tag body : ROUTE_stock_ask_bodies(stock)) drawn.push_back(body);
    // Neighbouring segments share end points, and the outer ends have been added twice. unique
    // removes only adjacent repeats, hence the sort; afterwards each object is drawn once per
    // copy.
    std::ranges::sort(drawn);
    const auto repeated = std::ranges::unique(drawn);
    drawn.erase(repeated.begin(), repeated.end());
    std::vector<TPB::DrawnObject> objects;
    objects.reserve(drawn.size());
    for (const Tag object : drawn) objects.push_back({object, Transform{}});

    TemporaryDisplay preview;
    for (int drag = 1; drag <= kPreviewDrags; ++drag) {
      preview.restart();
      // Measured from the start, not from the previous drag: the third drag is three steps along.
      const Transform motion = Transform::translation({kPreviewDragStep * drag, 0, 0});
      // Holds the motion applied as many times as the copy's number. On the second drag, copy 3
      // lies 3 times 2, so 6 steps, from the original.
      Transform power = motion;
      for (int copy = 1; copy <= kPreviewCopies; ++copy, power = motion * power) {
        TPB::DrawObjects(power, objects);
      }
    }
    preview.erase();
    // Declared here so that it covers the unhighlighting up to the end of the work.
    const DisplaySeries series;
    for (const Tag object : given) DSS_HILT_unhighlight_object(object);
  };
}

Work pattern_made_twice_with_duplicates_found(int segments) {
  Tags chain;
  // Names are looked up in order along the path, so the first segment found also gives the pattern
  // its start and direction.
  for (int i = 1; i <= segments; ++i) {
    chain.push_back(nicknamed(formatted("straight_%d.%d", segments, i)));
  }
  return undone([chain] {
    const std::optional<KXS::Routing::PathDef> path =
        KXS::Routing::PathFinder::BuildSinglePath(chain);
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(path->segments.front());
    const Vec3 start = ES_ask_coordinates_of_point(ends.start);
    // The direction from the start of the first segment to its end, made unit length; it serves as
    // the tangent because the segment is straight.
    const Vec3 tangent = unit(ES_ask_coordinates_of_point(ends.end) - start);
    const PatternAxes axes = ROUTE_set_pattern_ref_axes(std::nullopt, start, tangent);
    // One input serves both patterns, so the second falls exactly on the first.
    const VQOpen::Routing::OffsetPatternInput input{.part = CONTEXT_ask_work_part(),
                                                    .path = *path,
                                                    .axes = axes,
                                                    .axis_end_point = start + axes.x};
    const auto collection = unjournaled<VQOpen::Routing::OffsetPathCollection>();
    const double tolerance = ROUTE_ask_length_tolerance();
    for (int pattern = 0; pattern < 2; ++pattern) {
      const OffsetPattern made = collection.CreateRectangularPattern(
          input, kPatternOffset, kPatternOffset, kPatternRows, kPatternColumns, 1, 1);
      std::vector<Tags> lists;
      for (const Tag offset_path : made.paths) lists.push_back(objects_of_path(offset_path));
      // Searched within each pass: the first search meets one pattern, the second meets both. The
      // result is used for nothing else, so it is kept from being optimized away.
      benchmark::DoNotOptimize(ROUTE_find_part_duplicate_sets(kNullTag, lists, tolerance));
    }
  });
}

Work spline_made_then_dragged(int points) {
  return undone([points] {
    const Tag part = CONTEXT_ask_work_part();
    BCURVE_fixed_length_data_s data;
    for (int i = 0; i < points; ++i) {
      // The point's tag is kept in data, which is how the drag below finds the first one.
      data.points.push_back({ES_create_point_in_part_condemn(part, spline_place(i))});
    }
    const Tag spline = BCURVE_create_fixed_length(part, data);
    // Needs at least one point; the first is the one dragged.
    const Tag dragged = data.points.front().point;
    for (int step = 1; step <= kSplineDragSteps; ++step) {
      // Places the point absolutely, not by an increment: step 5 puts it at 0, 5, 0. The cast is
      // needed since braces do not allow an int variable to narrow to double.
      POINT_set_coordinates(dragged, {0, static_cast<double>(step), 0});
      // The spline is updated after every move, so each step costs a full update, and a step that
      // fails stops the work.
      if (BCURVE_fixed_length__update(spline) != SplineUpdate::kDone) {
        ERROR_internal("the spline does not follow its point");
      }
    }
  });
}

Work children_listed_and_removed(int children) {
  // The parent has no nickname used here, so it is reached through its first segment.
  const Tag parent =
      ES_ROUTE_ask_segment_paths(nicknamed(formatted("parent_%d.1", children))).front();
  return undone([parent] {
    Tag tree_control = kNullTag;
    const KXS::TL_tree_list& tree = MT_recreate_tree_control(tree_control);
    const TreeItem top = add_row(tree, nullptr, "Path 1.0");
    const Tags paths = ES_ROUTE_ask_master_slave_paths(parent);
    std::vector<TreeItem> rows;
    rows.reserve(paths.size());
    for (int i = 1; i <= std::ssize(paths); ++i) {
      // Rows are added in the order of paths, so rows[i] stays the row of paths[i] for the removal
      // below.
      rows.push_back(add_row(tree, top, formatted("Path 1.%d", i)));
    }
    {
      const DisplaySeries series;
      for (const Tag path : paths) {
        for (const Tag segment : ES_ROUTE_ask_path_segments(path)) {
          DSS_HILT_highlight_object(segment);
        }
      }
    }
    std::string text;
    ROUTE_add_info_header(text, "Offset Path Information");
    // Children take the numbers from 1 up and the parent the next one: with 500 children it is
    // 501.
    const int parent_number = static_cast<int>(paths.size()) + 1;
    for (int i = 0; i < std::ssize(paths); ++i) list_child(text, paths[i], i + 1, parent_number);
    // The text is gathered whole and written in one call.
    listUIaddLine(text);

    const auto offset_path = unjournaled<VQOpen::Routing::OffsetPath>();
    for (int i = 0; i < std::ssize(paths); ++i) {
      offset_path.RemoveFromParent(paths[i]);
      // A removed child's row goes from below the parent and comes back at the top level under the
      // same label.
      tree.DeleteItem(rows[i]);
      add_row(tree, nullptr, formatted("Path 1.%d", i + 1));
    }
    const DisplaySeries series;
    for (const Tag path : paths) {
      // The segments are asked for again from each path, which still exists after its removal from
      // the parent.
      for (const Tag segment : ES_ROUTE_ask_path_segments(path)) {
        DSS_HILT_unhighlight_object(segment);
      }
    }
    MT_delete_tree_control(tree_control);
  });
}

}  // namespace bench
