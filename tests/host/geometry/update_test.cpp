#include "host/geometry/update.h"

#include <gtest/gtest.h>

#include "geometry/facets.h"
#include "host/geometry/curves.h"
#include "host/geometry/expressions.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/system/errors.h"
#include "host/undo/undo.h"

namespace {

struct Folder : om::Stored<Folder> {};

struct Counter : om::Stored<Counter>, host::Follower {
  explicit Counter(Tags parents) : parents{std::move(parents)} {}
  void links(om::Links& links) override { links.uses(parents); }
  void update() override { ++updates; }
  Tags parents;
  int updates = 0;
};

class UpdateTest : public testing::Test {
 protected:
  Tag point_at(const Vec3& position) const {
    return ES_create_point_in_part_condemn(part, position);
  }
  const Tag part = om::create(kNullTag, Folder{});
};

TEST_F(UpdateTest, RecomputesWhatIsDownstreamOnceAndParentsFirst) {
  const Tag start = point_at({0, 0, 0});
  const Tag end = point_at({10, 0, 0});
  const Tag line = LINE_create_between_points(part, start, end);
  const Tag share = EXP_create_system_exp_tag(part, "share = 0.5");
  const Tag on_line = POINT_create_on_curve(
      part, line, SCALAR_create_exp(part, EXP_create_system_exp_tag(part, "1 - share")));
  const Tag joint = om::create(part, Counter{{end, on_line}});
  const Tag bystander = om::create(part, Counter{{start}});

  POINT_set_coordinates(end, {40, 0, 0});
  EXP_edit_exp_tag(share, "0.75");
  EXPECT_EQ(UPDATE_do_update(), 0);
  EXPECT_EQ(ES_ask_coordinates_of_point(on_line), (Vec3{10, 0, 0}));
  EXPECT_EQ(om::read<Counter>(joint).updates, 1);
  EXPECT_EQ(om::read<Counter>(bystander).updates, 0);
}

TEST_F(UpdateTest, FollowsAChainTooLongForTheStack) {
  const Tag first = point_at({});
  Tag last = first;
  for (int i = 0; i < 50'000; ++i) last = POINT_create_at_object(part, last);
  POINT_set_coordinates(first, kXAxis);
  UPDATE_do_update();
  EXPECT_EQ(ES_ask_coordinates_of_point(last), kXAxis);
}

TEST_F(UpdateTest, WhatCannotBeComputedIsOutOfDateUntilUndone) {
  const Tag end = point_at(kXAxis);
  const Tag line = LINE_create_between_points(part, point_at({}), end);
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "test");

  POINT_set_coordinates(end, {});
  EXPECT_EQ(UPDATE_do_update(), 1);
  EXPECT_TRUE(RM_ask_out_of_date_state(line));
  EXPECT_EQ(EVC_initialize(line).end(), kXAxis);

  UPDATE_log_entity_to_delete(line);
  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_FALSE(RM_ask_out_of_date_state(line));
  EXPECT_TRUE(UPDATE_is_list_empty());
}

// Undo takes back both the logging of a batch, given twice over, and the deletion that it led to,
// whichever order the batch came in.
TEST_F(UpdateTest, UndoTakesBackALoggedBatchAndItsDeletion) {
  const Tags points{point_at({}), point_at(kXAxis), point_at(kYAxis)};
  const Tags batch{points[2], points[0], points[2], points[1]};
  const MarkId before_logging = UNDO_KX_set_mark(MarkVisibility::kVisible, "log");
  UPDATE_log_entities_to_delete(batch);
  UPDATE_log_entities_to_delete(batch);
  for (const Tag point : points) EXPECT_TRUE(UPDATE_is_logged_for_delete(point));
  ASSERT_EQ(UNDO_KX_undo_to_mark(before_logging), ErrorCode::kOk);
  EXPECT_TRUE(UPDATE_is_list_empty());

  UPDATE_log_entities_to_delete(batch);
  const MarkId before_deleting = UNDO_KX_set_mark(MarkVisibility::kVisible, "delete");
  UPDATE_log_entity_to_update(points[0]);
  EXPECT_EQ(UPDATE_do_update(), 0);
  for (const Tag point : points) EXPECT_FALSE(om::is_alive(point));
  EXPECT_TRUE(UPDATE_is_list_empty());
  ASSERT_EQ(UNDO_KX_undo_to_mark(before_deleting), ErrorCode::kOk);
  for (const Tag point : points) {
    EXPECT_TRUE(om::is_alive(point));
    EXPECT_TRUE(UPDATE_is_logged_for_delete(point));
  }
  UPDATE_log_entity_to_delete(points[1]);  // once only, though it was there before the undo
  EXPECT_EQ(UPDATE_do_update(), 0);
  for (const Tag point : points) EXPECT_FALSE(om::is_alive(point));
}

// A follower that the model cannot keep out of date, such as a corner whose legs fall in line.
struct Rigid : om::Stored<Rigid>, host::Follower {
  explicit Rigid(Tag parent) : parent{parent} {}
  void links(om::Links& links) override { links.uses(parent); }
  void update() override {
    ++updates;
    if (ES_ask_coordinates_of_point(parent) == Vec3{}) ERROR_raise(ErrorCode::kDegenerateGeometry);
  }
  bool may_be_out_of_date() const override { return false; }
  Tag parent;
  int updates = 0;
};

TEST_F(UpdateTest, WhatTheModelCannotKeepOutOfDateFailsTheUpdateAndUndoTakesItBack) {
  const Tag end = point_at(kXAxis);
  const Tag line = LINE_create_between_points(part, point_at(kYAxis), end);
  const Tag rigid = om::create(part, Rigid{end});
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "test");

  POINT_set_coordinates(end, {});
  EXPECT_THROW(UPDATE_do_update(), KXS::Error::Severe);
  EXPECT_FALSE(RM_ask_out_of_date_state(rigid));
  EXPECT_FALSE(UPDATE_is_in_update());

  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(ES_ask_coordinates_of_point(end), kXAxis);
  EXPECT_EQ(EVC_initialize(line).end(), kXAxis);
  EXPECT_EQ(om::read<Rigid>(rigid).updates, 0);
  EXPECT_TRUE(UPDATE_is_list_empty());
  EXPECT_EQ(UPDATE_do_update(), 0);
}

TEST_F(UpdateTest, ALoopIsOutOfDate) {
  const Tag first = om::create(part, Counter{{}});
  om::edit<Counter>(first)->parents = {om::create(part, Counter{{first}})};
  UPDATE_log_entity_to_update(first);
  EXPECT_EQ(UPDATE_do_update(), 2);
}

TEST_F(UpdateTest, AChildOutlivesItsParentAsAPlainObject) {
  const Tag circle = CURVE_create(part, ArcShape{Transform::translation(kYAxis), 5});
  const Tag centre = POINT_create_at_centre(part, circle);
  UPDATE_log_entity_to_delete(circle);
  EXPECT_EQ(UPDATE_do_update(), 0);
  EXPECT_FALSE(SO_is_so(centre));
  EXPECT_EQ(ES_ask_coordinates_of_point(centre), kYAxis);
}

TEST_F(UpdateTest, ExpressionsRefuseWhatHasNoValue) {
  const Tag a = EXP_create_system_exp_tag(part, "a = 4");
  EXP_create_system_exp_tag(part, "b = (a + 2) * -a");
  EXP_create_system_exp_tag(part, "label = \"x = y\"");
  EXPECT_EQ(EXP_ask_value_of_exp_str(part, "b / 2 + MAX_PATH_STOCK_DIA", 1.5), -10.5);

  using enum ErrorCode;
  const std::pair<const char*, ErrorCode> cases[] = {
      {"\"text\"", kOk},
      {"", kExpressionSyntax},
      {" \t", kExpressionSyntax},
      {"2 +", kExpressionSyntax},
      {"1, 2", kExpressionSyntax},
      {"c = a = 2", kExpressionSyntax},
      {"c", kExpressionUnknownName},
      {"a / 0", kExpressionNotFinite},
      {"label + 1", kExpressionIsNoNumber},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(EXP_check_syntax(part, text), code) << text;

  EXPECT_THROW(EXP_edit_exp_tag(a, "b + 1"), KXS::Error::Severe);
  EXPECT_THROW(EXP_delete_exp(a), KXS::Error::Severe);
  EXPECT_THROW(EXP_create_system_exp_tag(part, "a = 5"), KXS::Error::Severe);
  EXPECT_EQ(EXP_ask_exp_string(a), "a=4");
}

}  // namespace
