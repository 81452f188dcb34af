// Edit Electrical Record: what a text typed into a connection or component cell changes.
#include <gtest/gtest.h>

#include <string>

#include "console/verbs.h"
#include "console_model.h"
#include "enav/enav.h"
#include "enav/enav_edit_record.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/undo/undo.h"
#include "system/store.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using KXS::ColumnKind;
using KXS::ElectricalList;

constexpr ElectricalList kConnections = ElectricalList::kConnections;
constexpr ElectricalList kComponents = ElectricalList::kComponents;
constexpr LabelEditResult kChanged = LabelEditResult::kAccepted;
constexpr LabelEditResult kUnchanged = LabelEditResult::kRefused;
constexpr const char* kMark = "Edit Electrical Record";

constexpr const char* kConnectionFormat =
    "format C connections unique_id Name 10 length Length 8 cut_length Cut 8 "
    "multiplier Mult 4 offset Offset 4 colour Colour 8 as cf";

// H1 holds J1 on a component and J2, with wire W1 (length 100, multiplier "1") and jumper W2;
// both lists show a Colour column beside their own.
class EditRecord : public ConsoleModel<> {
 protected:
  void SetUp() override {
    build({"component tests/host/routing/parts/coupling.prt at 0 0 0 as plug", "harness H1 as h1",
           "connector J1 in h1 on plug pins 1 2 as j1", "connector J2 in h1 pins 1 as j2",
           "connection W1 from j1 1 to j2 1 in h1 as w1",
           "connection W2 kind jumper from j1 1 to j1 2 in h1 as w2", kConnectionFormat,
           "format P components unique_id Device 10 colour Colour 8 as pf",
           "display connections format cf", "display components format pf"});
    const KXS::ENAV_module_root* root = ENAV_ask_module_root();
    ASSERT_TRUE(root);
    KXS::ENAV_build_columns(*root, kConnections);
    KXS::ENAV_build_columns(*root, kComponents);
    electrical::SetStockLength(tag("w1"), 100);
    electrical::SetMultiplier(connection_of("w1"), "1");
  }
  static std::string latest_mark() { return UNDO_KX_ask_mark_name(UNDO_KX_ask_latest_mark()); }
  static LabelEditResult edit(ElectricalList list, ColumnKind kind, const char* title,
                              const char* text, const char* device) {
    return ENAV_edit_electrical_record(list, kind, title, text, tag(device));
  }
};

struct CutCase {
  const char* text;
  LabelEditResult result;
  const char* offset;  // the connection's offset text afterwards
};

TEST_F(EditRecord, ACutLengthBecomesTheOffsetThatYieldsIt) {
  const CutCase cases[] = {
      {"120", kChanged, "20.000000"},
      {"  90.5mm", kChanged, "-9.500000"},  // read as far as it is a number
      {"0", kChanged, "-100.000000"},
      // No number can be read: nothing changes, rather than a cut length of 0.
      {"abc", kUnchanged, "-100.000000"},
      {"", kUnchanged, "-100.000000"},
  };
  for (const auto& [text, result, offset] : cases) {
    const MarkId before = UNDO_KX_ask_latest_mark();
    EXPECT_EQ(edit(kConnections, ColumnKind::kCutLength, "Cut", text, "w1"), result) << text;
    EXPECT_EQ(electrical::AskOffset(connection_of("w1")), offset) << text;
    // The mark is set whether or not anything changed.
    EXPECT_NE(UNDO_KX_ask_latest_mark(), before) << text;
    EXPECT_EQ(latest_mark(), kMark);
  }
  EXPECT_EQ(electrical::AskCutLength(tag("w1")), 0.0);
  EXPECT_EQ(edit(kConnections, ColumnKind::kCutLength, "Cut", "150", "w1"), kChanged);
  EXPECT_EQ(electrical::AskCutLength(tag("w1")), 150.0);
}

TEST_F(EditRecord, StoresMultiplierAndOffsetAsTyped) {
  EXPECT_EQ(edit(kConnections, ColumnKind::kMultiplier, "Mult", "1.05x", "w1"), kChanged);
  EXPECT_EQ(edit(kConnections, ColumnKind::kOffset, "Offset", "twelve", "w1"), kChanged);
  EXPECT_EQ(electrical::AskMultiplier(connection_of("w1")), "1.05x");
  EXPECT_EQ(electrical::AskOffset(connection_of("w1")), "twelve");
  EXPECT_EQ(electrical::AskCutLength(tag("w1")), 0.0);  // until the next cut-length update
}

TEST_F(EditRecord, LetsAJumperHaveOnlyItsLengthEdited) {
  for (const char* action :
       {"path 0 0 0  100 0 0 stock A as trunk", "wire trunk as rw", "display-tag w2 rw"}) {
    perform(action);
  }
  EXPECT_EQ(edit(kConnections, ColumnKind::kLength, "Length", "42", "w2"), kChanged);
  EXPECT_EQ(electrical::AskStockLength(tag("w2")), 42.0);
  // The route wire that shows the jumper keeps the length too, and an undo takes it back.
  EXPECT_EQ(ROUTE_wire_ask_length(tag("rw")), 42.0);
  ASSERT_EQ(UNDO_KX_undo_to_mark(UNDO_KX_ask_latest_mark()), ErrorCode::kOk);
  EXPECT_EQ(ROUTE_wire_ask_length(tag("rw")), 0.0);
  EXPECT_EQ(edit(kConnections, ColumnKind::kLength, "Length", "42", "w2"), kChanged);
  EXPECT_EQ(edit(kConnections, ColumnKind::kCutLength, "Cut", "50", "w2"), kUnchanged);
  EXPECT_EQ(edit(kConnections, ColumnKind::kLength, "Length", "42", "w1"), kUnchanged);
  EXPECT_EQ(electrical::AskStockLength(tag("w1")), 100.0);
}

TEST_F(EditRecord, RenamesAHarnessOnlyToAText) {
  EXPECT_EQ(edit(kConnections, ColumnKind::kUniqueId, "Name", "", "h1"), kUnchanged);
  EXPECT_EQ(latest_mark(), kMark);
  EXPECT_EQ(edit(kConnections, ColumnKind::kUniqueId, "Name", "Loom", "h1"), kChanged);
  EXPECT_EQ(ELEC_ask_device_name(tag("h1")), "Loom");
  // A wire's name is not edited here.
  EXPECT_EQ(edit(kConnections, ColumnKind::kUniqueId, "Name", "W9", "w1"), kUnchanged);
}

TEST_F(EditRecord, SetsNoMarkForATitleThatNoColumnHas) {
  const MarkId before = UNDO_KX_ask_latest_mark();
  EXPECT_EQ(edit(kConnections, ColumnKind::kCutLength, "Cut Length", "120", "w1"), kUnchanged);
  EXPECT_EQ(edit(kConnections, ColumnKind::kCutLength, "", "120", "w1"), kUnchanged);
  EXPECT_EQ(UNDO_KX_ask_latest_mark(), before);
}

TEST_F(EditRecord, ChangesAPropertyWhereItIsFoundOrGivesTheDeviceOne) {
  using KXS::Routing::AttributesManager::SetAttribute;
  SetAttribute(tag("plug"), "colour", "red");
  EXPECT_EQ(edit(kComponents, ColumnKind::kUserProperty, "Colour", "blue", "j1"), kChanged);
  EXPECT_EQ(ROUTE_FindCharxByTitle(tag("plug"), "colour")->GetString(), "blue");
  EXPECT_FALSE(ROUTE_AskAllCharx(tag("j1")).contains("colour"));

  // J2 is on no component: the property is its own.
  EXPECT_EQ(edit(kComponents, ColumnKind::kUserProperty, "Colour", "green", "j2"), kChanged);
  EXPECT_EQ(ROUTE_FindCharxByTitle(tag("j2"), "colour")->GetString(), "green");

  // A property of that name that holds no text stops the search.
  ELEC_set_device_property(tag("w1"), "colour", 7);
  EXPECT_EQ(edit(kConnections, ColumnKind::kUserProperty, "Colour", "blue", "w1"), kUnchanged);
  EXPECT_EQ(ROUTE_FindCharxByTitle(tag("w1"), "colour")->GetInteger(), 7);
}

}  // namespace
