// The component types that a component page offers, and where it shows the record's type.
#include <gtest/gtest.h>

#include "electrical/component_wizard/component_types.h"

namespace {

using KXS::Routing::Electrical::ComponentType;

struct Case {
  ComponentPageMode mode;
  bool edit;
  ComponentType type;
  std::vector<std::string> offered;
  int shown;
};

class ComponentTypesOffered : public testing::TestWithParam<Case> {};

TEST_P(ComponentTypesOffered, DependOnTheWizardAndTheRecord) {
  const Case& c = GetParam();
  ROUTE_conn_wiz_comp_s record;
  record.edit = c.edit;
  record.comp_type = c.type;
  const ComponentTypes types = component_types_for(c.mode, record);
  EXPECT_EQ(types.labels(), c.offered);
  EXPECT_EQ(types.index_of(c.type), c.shown);
}

const std::vector<std::string> kAll{"Connector", "Splice", "Device", "Other"};

INSTANTIATE_TEST_SUITE_P(
    Pages, ComponentTypesOffered,
    testing::Values(
        // Editing a device offers nothing else.
        Case{ComponentPageMode::kComponent, true, ComponentType::kDevice, {"Device"}, 0},
        Case{ComponentPageMode::kComponent,
             true,
             ComponentType::kSplice,
             {"Connector", "Splice", "Other"},
             1},
        // A type that the list does not offer shows as the first.
        Case{ComponentPageMode::kComponent,
             true,
             ComponentType::kUnknown,
             {"Connector", "Splice", "Other"},
             0},
        Case{ComponentPageMode::kComponent, false, ComponentType::kDevice, kAll, 2},
        Case{ComponentPageMode::kFrom, true, ComponentType::kDevice, kAll, 2}));

}  // namespace
