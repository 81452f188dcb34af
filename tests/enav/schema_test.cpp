// The navigators' classes as the host's class registry knows them.
#include <gtest/gtest.h>

#include "host/system/classes.h"

namespace {

using KXS::OM::AskClassNumber;
using KXS::OM::IsClassDerivedFrom;

TEST(NavigatorSchema, NumbersTheClassesAfterTheAttributes) {
  // The numbers are compared exactly, so renumbering one of these classes fails here. The last
  // lies 0x18, or 24, above the first.
  EXPECT_EQ(AskClassNumber("KXS::ENAV_base"), 0x8000001Du);
  EXPECT_EQ(AskClassNumber("KXS::ENAV_module_root"), 0x80000021u);
  EXPECT_EQ(AskClassNumber("KXS::ENAV_system_node_conn_rule"), 0x8000002Du);
  EXPECT_EQ(AskClassNumber("KXS::ENAV_conn_node_comp_rule"), 0x80000035u);
}

TEST(NavigatorSchema, LetsAClassTestForABaseHoldForItsDerivedClasses) {
  // Each pair is the derived class first and its base second, the order in which
  // IsClassDerivedFrom takes them.
  const std::pair<const char*, const char*> derived[] = {
      {"KXS::ENAV_harness_node_comp", "KXS::ENAV_harness_node_conn"},
      {"KXS::ENAV_system_node_conn", "KXS::ENAV_harness_node_conn"},
      {"KXS::ENAV_wrk_prt_node_comp", "KXS::ENAV_wrk_prt_node_conn"},
      {"KXS::ENAV_system_node_conn_rule", "KXS::ENAV_harness_node_conn_rule"},
      {"KXS::ENAV_component_nav", "KXS::TL_tree_list_application"},
      {"KXS::ENAV_conn_node_comp", "KXS::NAV_shared_node"},
  };
  for (const auto& [name, base] : derived) EXPECT_TRUE(IsClassDerivedFrom(name, base)) << name;
  // Two classes that might be taken for relatives are not, and the relation holds in one direction
  // only: the second check is the first pair of the table turned round.
  EXPECT_FALSE(IsClassDerivedFrom("KXS::ENAV_shield_node_conn", "KXS::ENAV_cable_node_conn"));
  EXPECT_FALSE(IsClassDerivedFrom("KXS::ENAV_harness_node_conn", "KXS::ENAV_harness_node_comp"));
}

}  // namespace
