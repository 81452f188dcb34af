// The class registry's chains of bases.
#include "host/system/classes.h"

#include <gtest/gtest.h>

namespace {

using Chain = std::vector<std::string_view>;

// The chain starts with the class itself and goes on to the root, nearest base first. A class
// counts as derived from itself, but two classes that merely share a base, as the two node classes
// here do, are not derived from each other.
TEST(ClassRegistry, AClassReachesTheBasesOfItsBases) {
  EXPECT_EQ(KXS::OM::AskClassChain("KXS::NAV_shared_node"),
            (Chain{"KXS::NAV_shared_node", "KXS::NAV_node", "KXS::KXTL_node",
                   "KXS::TL_tree_list_item", "KXS::OM::MethodicObject", "KXS::OM::Object"}));
  EXPECT_TRUE(KXS::OM::IsClassDerivedFrom("KXS::ROUTE_EASYTL_node", "KXS::TL_tree_list_item"));
  EXPECT_TRUE(KXS::OM::IsClassDerivedFrom("KXS::NAV_rules", "KXS::NAV_rules"));
  EXPECT_FALSE(KXS::OM::IsClassDerivedFrom("KXS::ROUTE_EASYTL_node", "KXS::NAV_node"));
  EXPECT_EQ(KXS::OM::AskClassNumber("KXS::ROUTE_EASYTL_app"), 0x80000011u);
}

// An unknown name gets an empty answer, not an exception, even when the base asked about is known.
TEST(ClassRegistry, AnUnknownClassHasNoChain) {
  EXPECT_EQ(KXS::OM::AskClassChain("KXS::Nowhere"), Chain{});
  EXPECT_FALSE(KXS::OM::IsClassDerivedFrom("KXS::Nowhere", "KXS::OM::Object"));
  EXPECT_EQ(KXS::OM::AskClassNumber("KXS::Nowhere"), KXS::OM::kUnnumberedClass);
}

}  // namespace
