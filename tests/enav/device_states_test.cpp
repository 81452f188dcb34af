// The state that a navigator row shows of its device, from the model alone.
#include <gtest/gtest.h>

#include <string>

#include "console/verbs.h"
#include "console_model.h"
#include "enav/enav_device_states.h"
#include "host/part/context.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"
#include "system/store.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using KXS::DeviceState;
using KXS::ElectricalList;

constexpr ElectricalList kConnections = ElectricalList::kConnections;
constexpr ElectricalList kComponents = ElectricalList::kComponents;

// H1 holds connectors J1 and J2 on two components, and wires W1 and W2 between them; cable C1
// in H2 holds W3.
class DeviceStates : public ConsoleModel<> {
 protected:
  void SetUp() override {
    build({"component tests/host/routing/parts/coupling.prt at 0 0 0 as plug",
           "component tests/host/routing/parts/coupling.prt at 100 0 0 as socket",
           "harness H1 as h1", "harness H2 as h2", "connector J1 in h1 on plug pins 1 2 as j1",
           "connector J2 in h1 on socket pins 1 2 as j2",
           "connection W1 from j1 1 to j2 1 in h1 as w1",
           "connection W2 from j1 2 to j2 2 in h1 as w2", "cable C1 in h2 as c1",
           "connection W3 from j1 1 to j2 2 in c1 as w3"});
  }
  // Assigned to a component and routed at the level; an empty level leaves it unrouted.
  static void route(const char* wire, const std::string& level) {
    ELEC_set_display_tag(tag(wire), tag("plug"));
    electrical::SetRouteLevel(connection_of(wire), level);
  }
};

TEST_F(DeviceStates, OfAWireFollowTheRouteLevelOfItsFirstConnection) {
  const std::pair<const char*, DeviceState> cases[] = {
      {"P", DeviceState::kRoutedAtPins}, {"C", DeviceState::kRoutedAtComponents},
      {"M", DeviceState::kRoutedMixed},  {"PARTIAL", DeviceState::kRoutedPartially},
      {"PART", DeviceState::kNone},      {"p", DeviceState::kNone},
      {"", DeviceState::kNone},
  };
  for (const auto& [level, state] : cases) {
    route("w1", level);
    EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("w1")), state) << '"' << level << '"';
    // The component list shows no wires.
    EXPECT_EQ(ENAV_ask_device_state(kComponents, tag("w1")), DeviceState::kNone);
  }
}

TEST_F(DeviceStates, OfAWireWithoutADisplayTagTellOnlyWhetherQuorexRoutedIt) {
  electrical::SetRouteLevel(connection_of("w1"), "P");
  EXPECT_EQ(ENAV_ask_stock_device_state(tag("w1")), DeviceState::kNone);
  electrical::SetExternallyRouted(connection_of("w1"), true);
  EXPECT_EQ(ENAV_ask_stock_device_state(tag("w1")), DeviceState::kExternallyRouted);

  const Tag loose =
      ELEC_create_device(CONTEXT_ask_work_part(), electrical::DeviceClass::kWire, "W9");
  EXPECT_EQ(ENAV_ask_stock_device_state(loose), DeviceState::kNone);
  ELEC_set_display_tag(loose, tag("plug"));
  EXPECT_EQ(ENAV_ask_stock_device_state(loose), DeviceState::kRealised);
}

TEST_F(DeviceStates, OfAConnectorPutAnOrphanedSpliceBeforeItsText) {
  const Tag j1 = tag("j1");
  EXPECT_EQ(ENAV_ask_device_state(kComponents, j1), DeviceState::kRealised);
  EXPECT_EQ(ENAV_ask_device_state(kConnections, j1), DeviceState::kNone);
  ELEC_set_device_text(j1, "P");
  EXPECT_EQ(ENAV_ask_device_state(kComponents, j1), DeviceState::kPlaced);

  const Tag splice = electrical::CreateSplicePoint("S1", tag("socket"));
  ELEC_set_display_tag(j1, splice);
  EXPECT_EQ(ENAV_ask_device_state(kComponents, j1), DeviceState::kPlaced);
  electrical::MarkSpliceOrphan(splice);
  EXPECT_EQ(ENAV_ask_device_state(kComponents, j1), DeviceState::kOrphanSplice);

  ELEC_set_device_text(j1, "");
  ELEC_set_display_tag(j1, kNullTag);
  EXPECT_EQ(ENAV_ask_device_state(kComponents, j1), DeviceState::kNone);
}

TEST_F(DeviceStates, OfAHarnessAreDoneOnlyWhenAllTheMembersItsListShowsAre) {
  // Its connectors are assigned, its wires not yet routed.
  EXPECT_EQ(ENAV_ask_device_state(kComponents, tag("h1")), DeviceState::kComponentMembersDone);
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("h1")), DeviceState::kNone);
  route("w1", "P");
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("h1")), DeviceState::kNone);
  route("w2", "C");
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("h1")), DeviceState::kConnectionMembersDone);

  // Unfinished first and done after is as mixed as the other way round.
  route("w1", "");
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("h1")), DeviceState::kNone);

  // H2 holds no connector: nothing of it counts in the component list.
  EXPECT_EQ(ENAV_ask_device_state(kComponents, tag("h2")), DeviceState::kNone);
}

TEST_F(DeviceStates, OfACableAreItsOwnRouteBeforeThoseOfItsMembers) {
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("c1")), DeviceState::kNone);
  route("w3", "M");
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("c1")), DeviceState::kConnectionMembersDone);
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("h2")), DeviceState::kConnectionMembersDone);

  perform("connection W4 from j1 2 to j2 1 in c1 as w4");
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("c1")), DeviceState::kNone);
  ELEC_set_display_tag(tag("c1"), tag("socket"));
  EXPECT_EQ(ENAV_ask_device_state(kConnections, tag("c1")), DeviceState::kRealised);
}

}  // namespace
