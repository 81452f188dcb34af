#include "host/routing/fixed_length_spline.h"

#include <gtest/gtest.h>

#include "host/geometry/curves.h"
#include "host/geometry/points.h"
#include "host/system/objects.h"
#include "host/undo/undo.h"

namespace {

struct Folder : om::Stored<Folder> {};

// A spline that keeps what it read and made of its points must take the shape that one made
// afresh from the same points takes, after moves, an added point, an undo that sets a point back
// and a move of it elsewhere after that.
class FixedLengthSplineTest : public testing::Test {
 protected:
  FixedLengthSplineTest() {
    for (int i = 0; i < 8; ++i) {
      data_.points.push_back({ES_create_point_in_part_condemn(part_, {10.0 * i, i % 2 * 7.0, 0})});
    }
    spline_ = BCURVE_create_fixed_length(part_, data_);
  }

  void expect_as_afresh(const char* after) {
    SCOPED_TRACE(after);
    ASSERT_EQ(BCURVE_fixed_length__update(spline_), SplineUpdate::kDone);
    const auto& data = KXS::BCURVE_fixed_length_parms{spline_}.AskData();
    const Tag fresh = BCURVE_create_fixed_length(part_, data);
    EXPECT_EQ(EVC_initialize(spline_), EVC_initialize(fresh));
    EXPECT_EQ(data.minimum_length, KXS::BCURVE_fixed_length_parms{fresh}.AskData().minimum_length);
    om::destroy({fresh});
  }

  Tag point(int i) const { return data_.points[static_cast<std::size_t>(i)].point; }

  const Tag part_ = om::create(kNullTag, Folder{});
  BCURVE_fixed_length_data_s data_;
  Tag spline_ = kNullTag;
};

TEST_F(FixedLengthSplineTest, FollowsItsPointsAsOneMadeAfresh) {
  POINT_set_coordinates(point(7), {75, 20, 0});
  expect_as_afresh("the last point moved");
  expect_as_afresh("nothing moved");
  POINT_set_coordinates(point(3), {30, -9, 4});
  expect_as_afresh("a middle point moved");

  data_.points.insert(data_.points.end() - 1, {ES_create_point_in_part_condemn(part_, {68, 3, 0})});
  KXS::BCURVE_fixed_length_parms{spline_}.SetData(data_);
  expect_as_afresh("a point added before the last");

  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "moves");
  POINT_set_coordinates(point(4), {44, 12, 0});
  expect_as_afresh("a point moved after the mark");
  UNDO_KX_undo_to_mark_no_status(mark);
  expect_as_afresh("the undo");
  POINT_set_coordinates(point(4), {39, -15, 2});
  expect_as_afresh("the same point moved elsewhere after the undo");
}

}  // namespace
