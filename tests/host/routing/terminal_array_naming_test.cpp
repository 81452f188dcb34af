/*
 * Checks how the instances of feature arrays are named as terminals, first as plain lists and then
 * as live port objects. The naming tests fill in a description, let AskTerminals walk its arrays
 * and compare one line of text. The last test has the factory build an array object from such a
 * description. It then changes the row field, the suppression or the arrays, and runs an update
 * before it reads the terminals again.
 */
#include <gtest/gtest.h>

#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/part/feature_arrays.h"
#include "host/part/files.h"
#include "host/routing/port_properties.h"
#include "host/routing/terminal_arrays.h"
#include "host/system/text.h"
#include "routing/model/port.h"

namespace {

// GoogleTest builds a new fixture for each test, so the arrays and suppressions of one test stay
// out of the next one's part.
struct ArrayNaming : testing::Test {
  Tag part = PART_new("connector", PartUnits::kMillimetres);

  // Index i runs over n in steps of 10 and j over m in steps of 5. A 3 by 2 array has its top row
  // at j = 1.
  Tag rectangular(int n, int m) {
    const FeatureArrayLayout layout{.n = n, .m = m, .spacing = {10.0, 5.0}};
    return FEAT_create_feature_array(part, "pins", layout, {});
  }

  Tag circular(int n) {
    const FeatureArrayLayout layout{
        .kind = FeatureArrayKind::kCircularSet, .n = n, .centre = {0, 0, 0}, .angle = 90.0};
    return FEAT_create_feature_array(part, "ring", layout, {});
  }

  // The text keeps the order in which AskTerminals returns the terminals, so a right name at the
  // wrong place in the walk fails too.
  static std::string names_of(const ROUTE_term_port_array_info_t& info) {
    std::vector<std::string> names;
    for (const ArrayTerminal& terminal : KXS::ROUTE_term_port_array::AskTerminals(info)) {
      names.push_back(formatted("%d,%d=%s", terminal.i, terminal.j, terminal.name));
    }
    return joined(names, " ");
  }

  // The column field keeps its default; tests that name by column and row set it themselves.
  static ROUTE_term_port_array_info_t numbered(Tags arrays, NamingCorner corner,
                                               NamingDirection direction, TerminalNaming naming) {
    return {.arrays = std::move(arrays),
            .naming = naming,
            .corner = corner,
            .direction = direction,
            .row = {.start = "1"}};
  }
};

// The corner picks the first instance and the direction the line walked first. From the top left,
// horizontal takes 0,1 1,1 2,1 and then goes down to j = 0. Along rows, the next line starts from
// the same side, so the fourth name falls on 0,0; wrapped turns round, and it falls on 2,0.
TEST_F(ArrayNaming, WalksARectangularArrayFromItsCorner) {
  using enum NamingCorner;
  using enum NamingDirection;
  using enum TerminalNaming;
  const Tags pins{rectangular(3, 2)};
  const struct {
    ROUTE_term_port_array_info_t info;
    const char* names;
  } cases[] = {
      {numbered(pins, kTopLeft, kHorizontal, kAlongRowsOrColumns),
       "0,1=1 1,1=2 2,1=3 0,0=4 1,0=5 2,0=6"},
      {numbered(pins, kTopLeft, kHorizontal, kWrapped), "0,1=1 1,1=2 2,1=3 2,0=4 1,0=5 0,0=6"},
      {numbered(pins, kBottomRight, kVertical, kAlongRowsOrColumns),
       "2,0=1 2,1=2 1,0=3 1,1=4 0,0=5 0,1=6"},
      {numbered(pins, kBottomRight, kVertical, kWrapped), "2,0=1 2,1=2 1,1=3 1,0=4 0,0=5 0,1=6"},
  };
  for (const auto& [info, names] : cases) EXPECT_EQ(names_of(info), names);
}

// The direction decides which part of the name leads, not the order of the walk: 1,0 is 2B when
// vertical and B2 when horizontal. Rows count from the corner, so from the top left, row 1 is j =
// 1.
TEST_F(ArrayNaming, NamesByColumnAndRow) {
  ROUTE_term_port_array_info_t info{.arrays = {rectangular(3, 2)},
                                    .naming = TerminalNaming::kColumnRow,
                                    .corner = NamingCorner::kTopLeft,
                                    .direction = NamingDirection::kVertical,
                                    .column = {.start = "A", .method = NamingMethod::kUpperLetters},
                                    .row = {.start = "1"}};
  EXPECT_EQ(names_of(info), "0,1=1A 0,0=2A 1,1=1B 1,0=2B 2,1=1C 2,0=2C");
  info.direction = NamingDirection::kHorizontal;
  EXPECT_EQ(names_of(info), "0,1=A1 0,0=A2 1,1=B1 1,0=B2 2,1=C1 2,0=C2");

  // A second array goes on after the rows, or the columns, of the first.
  info.corner = NamingCorner::kBottomLeft;
  // Horizontal lets the columns run on: the first array uses A, so the second begins at B, still
  // in row 1.
  info.arrays = {rectangular(1, 1), rectangular(2, 1)};
  EXPECT_EQ(names_of(info), "0,0=A1 0,0=B1 1,0=C1");
  // Vertical lets the rows run on instead, so the second array takes rows 2 and 3 of column A.
  info.direction = NamingDirection::kVertical;
  info.arrays = {rectangular(1, 1), rectangular(1, 2)};
  EXPECT_EQ(names_of(info), "0,0=1A 0,0=2A 0,1=3A");
}

TEST_F(ArrayNaming, SuppressedInstancesUseUpNamesUnlessReused) {
  const Tag pins = rectangular(3, 1);
  SUP_set_feature_suppressed(ISET_ask_ij_frec_of_iset(pins, 1, 0), true);
  ROUTE_term_port_array_info_t info =
      numbered({pins}, NamingCorner::kBottomLeft, NamingDirection::kHorizontal,
               TerminalNaming::kAlongRowsOrColumns);
  EXPECT_EQ(names_of(info), "0,0=1 2,0=3");
  info.reuses_suppressed_names = true;
  EXPECT_EQ(names_of(info), "0,0=1 2,0=2");
  // Column letters are used up as well: the suppressed middle column still takes b, so the last
  // one is c.
  info.naming = TerminalNaming::kColumnRow;
  info.reuses_suppressed_names = false;
  info.column = {.start = "a", .method = NamingMethod::kLowerLetters};
  EXPECT_EQ(names_of(info), "0,0=a1 2,0=c1");
}

// Counterclockwise goes up through the indices and clockwise goes down, both wrapping past the
// end. The start 007 counts as the number 7, without its zeros.
TEST_F(ArrayNaming, GoesRoundACircularArrayFromItsStart) {
  ROUTE_term_port_array_info_t info{.arrays = {circular(8)},
                                    .start_instances = {3},
                                    .naming = TerminalNaming::kCounterclockwise,
                                    .row = {.start = "007", .prefix = "P"}};
  EXPECT_EQ(names_of(info), "3,0=P7 4,0=P8 5,0=P9 6,0=P10 7,0=P11 0,0=P12 1,0=P13 2,0=P14");
  info.naming = TerminalNaming::kClockwise;
  info.arrays = {circular(4)};
  // Replacing the whole field also drops the prefix P. The first name stays as spelt, and the next
  // carries from Az to BA.
  info.row = {.start = "Az", .method = NamingMethod::kUpperLetters};
  EXPECT_EQ(names_of(info), "3,0=Az 2,0=BA 1,0=BB 0,0=BC");
}

// The factory makes the terminals at once; an update after a change makes them again, keeping
// those whose names come back.
TEST_F(ArrayNaming, TheArrayObjectKeepsItsTerminalsInStep) {
  host::Port plug;
  plug.kind = host::PortKind::kMulti;
  // The array will make a real terminal 2, which takes the place of the virtual one, while 9 stays
  // virtual.
  plug.virtual_terminals.insert(std::vector<std::string>{"2", "9"});
  const Tag multi_port = host::create_port(part, plug);
  const Tag pins = rectangular(2, 1);
  const Tag master = ES_create_point_in_part_condemn(part, {1, 2, 3});
  // The offsets add to the grid place: 1 + 10 + 0.5 = 11.5 and 2 + 0.25 = 2.25.
  ISET_set_clock_of_instance(ISET_ask_ij_frec_of_iset(pins, 1, 0), {.offsets = {0.5, 0.25}});

  ROUTE_term_port_array_info_t info =
      numbered({pins}, NamingCorner::kBottomLeft, NamingDirection::kHorizontal,
               TerminalNaming::kAlongRowsOrColumns);
  info.initial_positions = {master};
  info.multi_port = multi_port;
  const Tag array_object = KXS::ROUTE_term_port_arrayFactory::object(info);
  const auto terminals_text = [&] {
    std::vector<std::string> texts;
    for (const Tag terminal : KXS::ROUTE_term_port_array::GetTerminals(array_object)) {
      texts.push_back(ROUTE_ask_terminal_name(terminal) + "@" +
                      host::text_of(om::read<host::Port>(terminal).position));
    }
    return joined(texts, " ");
  };
  EXPECT_EQ(terminals_text(), "1@(1, 2, 3) 2@(11.5, 2.25, 3)");
  EXPECT_EQ(ROUTE_ask_multiport_virtual_terminals(multi_port), std::vector<std::string>{"9"});
  EXPECT_EQ(ROUTE_ask_multiport_terminals(multi_port).size(), 2U);
  const Tag second = KXS::ROUTE_term_port_array::GetTerminals(array_object)[1];
  EXPECT_EQ(ROUTE_count_term_port_array_users(second), 1);

  // Terminal 2 is matched by its name, so it moves to the first instance and comes first in the
  // list, while 3 is new.
  KXS::ROUTE_term_port_array::SetRowField(array_object, {.start = "2"});
  UPDATE_do_update();
  EXPECT_EQ(terminals_text(), "2@(1, 2, 3) 3@(11.5, 2.25, 3)");
  EXPECT_EQ(KXS::ROUTE_term_port_array::GetTerminals(array_object)[0], second);

  // The suppressed instance still uses up the name 2, so that terminal dies and leaves the
  // multi-port.
  SUP_set_feature_suppressed(ISET_ask_ij_frec_of_iset(pins, 0, 0), true);
  UPDATE_do_update();
  EXPECT_EQ(terminals_text(), "3@(11.5, 2.25, 3)");
  EXPECT_FALSE(om::is_alive(second));
  EXPECT_EQ(ROUTE_ask_multiport_terminals(multi_port).size(), 1U);

  // An array that goes leaves its place empty, and the positions stay with their arrays.
  const Tag ring = circular(2);
  const Tag centre = ES_create_point_in_part_condemn(part, {10, 0, 0});
  KXS::ROUTE_term_port_array::SetArrays(array_object, {ring, pins});
  KXS::ROUTE_term_port_array::SetInitialPositions(array_object, {centre, master});
  UPDATE_do_update();
  // Had the positions closed up, pins would start from centre and terminal 3 would stand at (20.5,
  // 0.25, 0).
  om::destroy(ring);
  UPDATE_do_update();
  EXPECT_EQ(KXS::ROUTE_term_port_array::GetInfo(array_object).initial_positions,
            (Tags{centre, master}));
  EXPECT_EQ(terminals_text(), "3@(11.5, 2.25, 3)");
}

}  // namespace
