// The electrical model's pure rules: filter clauses, children before parents, the lookup of
// connectors by their ids, and the fields of a flattened device.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/verbs.h"
#include "console_model.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/system/errors.h"
#include "host/undo/undo.h"
#include "routing/electrical/filter_clause.h"
#include "system/store.h"

namespace {

using host::electrical::clause_passes;

std::string field_value(std::string_view field) {
  if (field == "color") return "RED";
  if (field == "length") return "10.0";
  if (field == "gauge") return "";
  return "unknown";
}

struct ClauseCase {
  const char* clause;
  bool passes;
};

TEST(FilterClause, ComparesTextsAndNumbersAndJoinsThem) {
  const ClauseCase cases[] = {
      {R"(( color == "RED" ))", true},
      {R"(( color != "RED" ))", false},
      {R"(( color == "red" ))", false},  // texts keep their case
      {"( length == 10 )", true},        // numbers compare as numbers
      {R"(( length == "10" ))", false},  // but a quoted value is a text
      {"( gauge != 0 )", false},         // a field without a value is not defined
      {R"(( gauge != "" ))", false},
      {R"(( color == "RED" ) && ( length == 9 ))", false},
      {R"(( color == "RED" ) || ( length == 9 ))", true},
      {R"(!( color == "RED" ))", false},
      {R"(( length == 9 ) || ( length == 8 ) || !( color == "BLUE" ))", true},
      {R"(( ( color == "RED" ) && ( length == 10 ) ))", true},
      {R"(( color == "a && b" ))", false},  // operators inside quotes are text
  };
  for (const auto& [clause, passes] : cases) {
    EXPECT_EQ(clause_passes(clause, field_value), passes) << clause;
  }
}

TEST(FilterClause, RefusesWhatIsNotWellFormed) {
  for (const char* clause : {"", "( color == RED", "( color RED )", "( color == \"RED )",
                             "( color == RED ) &&", "( color == RED ) & ( length == 1 )"}) {
    EXPECT_THROW(clause_passes(clause, field_value), KXS::Error::Severe) << clause;
  }
}

class ElectricalModel : public ConsoleModel<> {
 protected:
  void SetUp() override {
    build({"harness H1 as h1", "harness H2 as h2", "cable C1 in h1 as c1", "shield S1 in c1 as s1",
           "connector J1 id A in h1 in h2 pins 1 2 as j1", "connector J1 id B in h2 pins 1 as j1b",
           "connector J2 in h1 pins 1 as j2", "connection W1 from j1 1 to j2 1 in s1 as w1"});
  }
};

TEST_F(ElectricalModel, SortsChildrenBeforeTheirParents) {
  const Tags sorted =
      ELEC_sort_devices({tag("h1"), tag("c1"), tag("h2"), tag("w1"), tag("s1"), tag("j1")});
  const auto place = [&](const char* nickname) {
    return std::ranges::find(sorted, tag(nickname)) - sorted.begin();
  };
  const std::pair<const char*, const char*> child_and_parent[] = {
      {"w1", "s1"}, {"s1", "c1"}, {"c1", "h1"}, {"j1", "h1"}, {"j1", "h2"}};
  for (const auto& [child, parent] : child_and_parent) {
    EXPECT_LT(place(child), place(parent)) << child << " before " << parent;
  }
}

TEST_F(ElectricalModel, FindsAConnectorByBothIdsInAnyHarnessOrInOne) {
  struct Case {
    const char* device_id;
    const char* connector_id;
    const char* harness;
    Tags found;
  };
  const Case cases[] = {
      {"J1", "A", "", {tag("j1")}},
      {"J1", "B", "", {tag("j1b")}},
      {"J1", "A", "H2", {tag("j1")}},
      {"J1", "B", "H1", {}},  // not in that harness
      {"J1", "", "", {}},     // both ids must match
      {"J2", "", "", {tag("j2")}},
      {"", "", "", {}},  // two empty ids match nothing
  };
  for (const auto& [device_id, connector_id, harness, found] : cases) {
    EXPECT_EQ(ELEC_lookup_handles_by_comp_and_conn(device_id, connector_id, harness), found)
        << device_id << "/" << connector_id << " in " << harness;
  }
}

TEST_F(ElectricalModel, FollowsRenamesInItsLookups) {
  ELEC_set_device_name(tag("h2"), "H3");
  EXPECT_EQ(ELEC_get_harness_device_from_name("H2"), kNullTag);
  EXPECT_EQ(ELEC_get_harness_device_from_name("H3"), tag("h2"));
  EXPECT_EQ(ELEC_lookup_handles_by_comp_and_conn("J1", "A", "H3"), Tags{tag("j1")});
}

// A lookup that has passed over a dead device finds it again by each of its names once an undo has
// brought it back, and the names that it had are followed through the undo of its renames.
TEST_F(ElectricalModel, FindsByNameWhatAnUndoBringsBack) {
  const auto named = [](const char* name) { return ELEC_get_harness_device_from_name(name); };
  const MarkId before = UNDO_KX_set_mark(MarkVisibility::kVisible, "before");
  ELEC_set_device_name(tag("h2"), "H3");
  const MarkId renamed = UNDO_KX_set_mark(MarkVisibility::kVisible, "renamed");
  KXS::Routing::Electrical::ELEC_delete_devices({tag("h2")});
  EXPECT_EQ(named("H3"), kNullTag);
  EXPECT_EQ(named("H2"), kNullTag);

  ASSERT_EQ(UNDO_KX_undo_to_mark(renamed), ErrorCode::kOk);
  EXPECT_EQ(named("H3"), tag("h2"));
  KXS::Routing::Electrical::ELEC_delete_devices({tag("h2")});
  EXPECT_EQ(named("H3"), kNullTag);
  ASSERT_EQ(UNDO_KX_undo_to_mark(before), ErrorCode::kOk);
  EXPECT_EQ(named("H2"), tag("h2"));
  EXPECT_EQ(named("H3"), kNullTag);
}

TEST_F(ElectricalModel, FlattensADeviceUnderTheFieldsOfTheRouteList) {
  perform("charx w1 color RED");
  const CharxMap wire = ELEC_FlattenHandleProperties(tag("w1"));
  const std::pair<const char*, const char*> wire_fields[] = {
      {"unique_id", "W1"}, {"fabrication", "H1"}, {"cable_id", "S1"}, {"from_comp", "J1"},
      {"from_conn", "A"},  {"from_port", "1"},    {"to_comp", "J2"},  {"to_conn", ""},
      {"to_port", "1"},    {"color", "RED"},
  };
  for (const auto& [title, value] : wire_fields) {
    ASSERT_TRUE(wire.contains(title)) << title;
    EXPECT_EQ(wire.at(title).GetString(), value) << title;
  }
  const CharxMap connector = ELEC_FlattenHandleProperties(tag("j1"));
  EXPECT_EQ(connector.at("fabrication").GetString(), "H1,H2");
  EXPECT_EQ(connector.at("connector_id").GetString(), "A");
  EXPECT_EQ(connector.at("comp_type").GetInteger(), 3);
}

}  // namespace
