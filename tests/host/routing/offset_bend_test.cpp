// A failure while an offset path's bend is being made fails the whole pattern.
#include <gtest/gtest.h>

#include "console/verbs.h"
#include "host/part/context.h"
#include "host/routing/offset_paths.h"
#include "host/routing/paths.h"
#include "host/system/errors.h"
#include "host/undo/undo.h"
#include "routing/model/corner.h"
#include "routing/model/segment.h"
#include "system/store.h"

namespace {

// A whole bend has its arc, and its legs have left the apex for the arc's ends.
bool has_only_whole_bends(Tag part) {
  // Corners of other types are passed over. A bend is half made if its arc is not alive, or if a
  // segment still refers to the apex instead of an arc end.
  for (const Tag tag : om::objects_in<host::Corner>(part)) {
    const host::Corner& bend = om::read<host::Corner>(tag);
    if (bend.type != CornerType::kBend) continue;
    if (!om::is_alive(bend.segment) || !om::referrers<host::Segment>(bend.apex).empty()) {
      return false;
    }
  }
  return true;
}

TEST(OffsetPaths, NoCopyKeepsHalfABendWhateverChangeFails) {
  console::perform("new part offsets");
  console::perform("path 0 0 0  100 0 0  100 100 0 bend 20");
  const Tag part = CONTEXT_ask_work_part();
  const KXS::Routing::PathDef chain =
      *KXS::Routing::PathFinder::BuildSinglePath(om::objects_in<host::Segment>(part));
  const PathStart start = ROUTE_compute_path_start_location_and_tangent(chain);
  const PatternAxes axes = ROUTE_set_pattern_ref_axes(std::nullopt, start.location, start.tangent);
  // A single position, 50 along Z from the start of the path, asks for one copy.
  const Vec3 positions[] = {start.location + Vec3{0, 0, 50}};
  const auto lay_pattern = [&] {
    ROUTE_create_offset_paths(part, chain, false, {}, OffsetSettings{}, axes, positions);
  };

  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "pattern");
  // A run without faults counts the changes that one pattern makes. It is then undone, so that the
  // numbered failures below meet the same model and the same order of changes.
  const std::size_t before = host::count_changes();
  lay_pattern();
  const std::size_t changes = host::count_changes() - before;
  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);

  for (std::size_t n = 1; n <= changes; ++n) {
    host::fail_nth_change(n);
    try {
      lay_pattern();
      // A pattern that returns despite the failed change must have left whole bends. One that
      // throws must pass on the injected fault and not some other error.
      EXPECT_TRUE(has_only_whole_bends(part)) << "with change " << n << " failing";
    } catch (const KXS::Error::Severe& error) {
      EXPECT_EQ(error.askCode(), ErrorCode::kInjectedFault);
    }
    // No change has the number 0, so this withdraws the fault before the undo. The mark outlives
    // each undo and serves the next round.
    host::fail_nth_change(0);
    ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  }
}

}  // namespace
