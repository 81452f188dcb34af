// A local change costs the same in a large model as in a small one.
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>

#include "host/geometry/update.h"
#include "host/part/files.h"
#include "host/routing/stock.h"
#include "host/undo/undo.h"
#include "routing/model/control_point.h"
#include "routing/model/path.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"

namespace {

constexpr int kSegmentsPerStock = 10;

// Staircases side by side, each with a stock.
struct Plant {
  Plant(std::string_view name, int segments) : part{PART_new(name, PartUnits::kMillimetres)} {
    data = host::stock_data_for_part_number(part, "P25");
    for (int line = 0; line < segments / kSegmentsPerStock; ++line) {
      std::vector<Vec3> points;
      for (int i = 0; i <= kSegmentsPerStock; ++i) {
        const int along_x = i / 2;  // whole steps: one along X, then one along Y
        const int along_y = (i + 1) / 2;
        points.push_back({100.0 * along_x, 100.0 * along_y, 100.0 * line});
      }
      last_stock = host::create_stock(host::create_polyline(part, points), data);
      free_end = points.back();
    }
    UPDATE_do_update();
  }

  void add_a_segment_and_undo() const {
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "grow");
    const Vec3 points[] = {free_end, free_end + 100.0 * kXAxis};
    ASSERT_EQ(host::assign_stock(host::create_polyline(part, points).front(), data), last_stock);
    UPDATE_do_update();
    ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
    UNDO_KX_delete_mark(mark);
  }

  // The best of many tries, so that a busy machine does not count.
  std::chrono::nanoseconds time_of_a_change() const {
    auto best = std::chrono::nanoseconds::max();
    for (int i = 0; i < 300; ++i) {
      const auto start = std::chrono::steady_clock::now();
      add_a_segment_and_undo();
      best = std::min<std::chrono::nanoseconds>(best, std::chrono::steady_clock::now() - start);
    }
    return best;
  }

  Tag part;
  Tag data = kNullTag;
  Tag last_stock = kNullTag;
  Vec3 free_end;
};

TEST(RoutingScale, AChangeCostsNoMoreAmongAHundredThousandSegments) {
  const auto among_few = Plant{"small_plant", 1'000}.time_of_a_change();
  const Plant large{"large_plant", 100'000};
  const auto among_many = large.time_of_a_change();

  EXPECT_LE(among_many.count(), 2 * among_few.count());
  EXPECT_EQ(ROUTE_compute_stock_length(large.last_stock), 100.0 * kSegmentsPerStock);
  const auto heap = mallinfo2();
  EXPECT_LT(heap.uordblks + heap.hblkhd, 300U << 20U);
}

}  // namespace
