// The tallies behind the work part's and the harnesses' state icons answer as a full pass over
// the model would, and an edit costs the devices it changed, not the devices there are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/verbs.h"
#include "console_model.h"
#include "enav/enav_device_states.h"
#include "enav/enav_state_tally.h"
#include "host/part/context.h"
#include "host/routing/electrical/callbacks.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/system/callbacks.h"
#include "host/undo/undo.h"
#include "system/store.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using KXS::DeviceState;
using KXS::ElectricalList;

constexpr ElectricalList kLists[] = {ElectricalList::kConnections, ElectricalList::kComponents};

// Every device the list shows, asked afresh: done when all are, none otherwise.
DeviceState scanned_work_part_state(ElectricalList list) {
  std::size_t done = 0;
  const Tags devices = ELEC_get_display_handles(list);
  for (const Tag device : devices) {
    if (ENAV_ask_device_state(list, device) != DeviceState::kNone) ++done;
  }
  if (devices.empty() || done != devices.size()) return DeviceState::kNone;
  return list == ElectricalList::kConnections ? DeviceState::kConnectionMembersDone
                                              : DeviceState::kComponentMembersDone;
}

// H1 holds connectors J1 and J2 assigned to two components, and `wires()` wires between them;
// H2 holds cable C1, which holds W0.
class StateTally : public ConsoleModel<testing::TestWithParam<int>> {
 protected:
  void SetUp() override {
    KXS::ENAV_forget_device_states();
    build({"component tests/host/routing/parts/coupling.prt at 0 0 0 as plug",
           "component tests/host/routing/parts/coupling.prt at 100 0 0 as socket",
           "harness H1 as h1", "harness H2 as h2", "connector J1 in h1 on plug pins 1 2 as j1",
           "connector J2 in h1 on socket pins 1 2 as j2", "cable C1 in h2 as c1",
           "connection W0 from j1 1 to j2 2 in c1 as w0"});
    for (int wire = 1; wire <= GetParam(); ++wire) {
      const std::string name = "W" + std::to_string(wire);
      perform("connection " + name + " from j1 1 to j2 1 in h1 as w" + std::to_string(wire));
    }
    ELEC_set_display_tag(tag("j1"), tag("plug"));
    ELEC_set_display_tag(tag("j2"), tag("socket"));
    route("w0", "P");
    for (int wire = 1; wire <= GetParam(); ++wire) route(wire_name(wire).c_str(), "P");
  }
  void TearDown() override { KXS::ENAV_forget_device_states(); }

  static std::string wire_name(int wire) { return "w" + std::to_string(wire); }
  static void route(const char* wire, const std::string& level) {
    ELEC_set_display_tag(tag(wire), tag("plug"));
    electrical::SetRouteLevel(connection_of(wire), level);
  }
  // The tallies, and a full pass, for the work part and each harness and cable.
  void expect_as_scanned(const std::string& step) const {
    for (const ElectricalList list : kLists) {
      EXPECT_EQ(KXS::ENAV_ask_work_part_state(list), scanned_work_part_state(list)) << step;
      for (const char* assembly : {"h1", "h2", "c1"}) {
        EXPECT_EQ(KXS::ENAV_ask_tallied_device_state(list, tag(assembly)),
                  ENAV_ask_device_state(list, tag(assembly)))
            << step << ' ' << assembly;
      }
    }
  }

  Registration named_ = CALLBACK_add_function(
      ELEC_update_navigators_reason(), [](Tag device) { KXS::ENAV_note_changed_device(device); });
};

TEST_P(StateTally, FollowsEachEditAsAFullPassWould) {
  expect_as_scanned("all routed");
  EXPECT_EQ(KXS::ENAV_ask_work_part_state(ElectricalList::kConnections),
            DeviceState::kConnectionMembersDone);
  route("w1", "");
  expect_as_scanned("one unrouted");
  route("w1", "C");
  expect_as_scanned("routed again");
  ELEC_set_display_tag(tag("w0"), kNullTag);
  expect_as_scanned("the cable's wire unassigned");
  ELEC_remove_assembly_member(ELEC_ask_item_definition(tag("c1")), tag("w0"));
  expect_as_scanned("the cable emptied");
  ELEC_add_assembly_member(ELEC_ask_item_definition(tag("c1")), tag("w1"));
  expect_as_scanned("a wire in two assemblies");
  perform("connection W99 from j1 2 to j2 2 in h1 as w99");
  expect_as_scanned("a new unrouted wire");
  ELEC_set_device_text(tag("j1"), "P");
  expect_as_scanned("a connector placed");
}

// The second edit asks as many states in a harness of 10 wires as in one of 200.
TEST_P(StateTally, AnEditCostsTheDevicesItChanged) {
  expect_as_scanned("first pass");
  const long before = KXS::ENAV_count_tallied_states();
  route("w1", "");
  expect_as_scanned("one unrouted");
  const long asked = KXS::ENAV_count_tallied_states() - before;
  EXPECT_GT(asked, 0);
  EXPECT_LE(asked, 12);
}

// An undo takes back what the tallies learnt after its mark: the next question settles what the
// undo took back, as many states in a harness of 10 wires as in one of 200, and a wire that the
// undo unmade leaves no count behind.
TEST_P(StateTally, AnUndoCostsWhatItTookBack) {
  expect_as_scanned("first pass");
  const MarkId unrouted = UNDO_KX_set_mark(MarkVisibility::kVisible, "unroute");
  route("w1", "");
  expect_as_scanned("one unrouted");
  const long before = KXS::ENAV_count_tallied_states();
  ASSERT_EQ(UNDO_KX_undo_to_mark(unrouted), ErrorCode::kOk);
  expect_as_scanned("the unroute undone");
  const long asked = KXS::ENAV_count_tallied_states() - before;
  EXPECT_GT(asked, 0);
  EXPECT_LE(asked, 12);

  const MarkId created = UNDO_KX_set_mark(MarkVisibility::kVisible, "create");
  perform("connection W99 from j1 2 to j2 2 in h1 as w99");
  expect_as_scanned("a new unrouted wire");
  ASSERT_EQ(UNDO_KX_undo_to_mark(created), ErrorCode::kOk);
  expect_as_scanned("the new wire undone");

  const MarkId forgotten = UNDO_KX_set_mark(MarkVisibility::kVisible, "forget");
  route("w2", "");
  KXS::ENAV_forget_device_states();
  expect_as_scanned("counted afresh with one unrouted");
  ASSERT_EQ(UNDO_KX_undo_to_mark(forgotten), ErrorCode::kOk);
  expect_as_scanned("the fresh count undone");
}

// A count made afresh, of the work part and then of each harness and cable, works each device's
// state out once, however many of the walks meet it; an edit after it is seen all the same.
TEST_P(StateTally, AFreshCountAsksEachDeviceOnce) {
  KXS::ENAV_forget_device_states();
  const long before = KXS::ENAV_count_tallied_states();
  expect_as_scanned("counted afresh");
  std::size_t devices = 0;
  for (const ElectricalList list : kLists) devices += ELEC_get_display_handles(list).size();
  EXPECT_LE(KXS::ENAV_count_tallied_states() - before, static_cast<long>(devices));
  route("w1", "");
  expect_as_scanned("one unrouted after the fresh count");
}

INSTANTIATE_TEST_SUITE_P(Harnesses, StateTally, testing::Values(10, 200));

}  // namespace
