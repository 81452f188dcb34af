// The rules of renaming a connector device: which steps the old and new names call for, and the
// name that the device ends with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "electrical/connector_renaming.h"

namespace {

using enum RenameStep;

struct Case {
  ConnectorNames old_names;
  ConnectorNames new_names;
  std::vector<RenameStep> steps;
  std::string chosen;
};

class Renaming : public testing::TestWithParam<Case> {};

TEST_P(Renaming, TakesTheStepsOfEveryRuleThatApplies) {
  const Case& c = GetParam();
  const RenamePlan plan = UI_ENAV_plan_renaming(c.old_names, c.new_names);
  EXPECT_EQ(plan.steps, c.steps);
  EXPECT_EQ(plan.chosen_name, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Renaming,
    testing::Values(
        // A component device becomes a connector of its own.
        Case{{"P1", ""}, {"", "C1"}, {kMakeStandaloneConnector, kNameConnector}, "C1"},
        // A connector of its own becomes a component device.
        Case{{"", "C1"}, {"P1", ""}, {kMakeComponentDevice, kNameComponent}, "P1"},
        // A connector leaves its component; another connector name too.
        Case{{"P1", "C1"}, {"", "C2"}, {kDetachFromComponents, kNameConnector}, "C2"},
        // A component's connector becomes the component device.
        Case{{"P1", "C1"}, {"P2", ""}, {kMakeComponentDevice, kNameComponent}, "P2"},
        // A component device gains a connector id: it stands alone and joins the component,
        // keeping its connector name.
        Case{{"P1", ""},
             {"P1", "C1"},
             {kMakeStandaloneConnector, kNameConnector, kAttachToComponent},
             "C1"},
        // A connector of its own joins a component.
        Case{{"", "C1"}, {"P1", "C2"}, {kAttachToComponent, kNameConnector}, "C2"},
        // Only the component changes: the connector keeps its name.
        Case{{"P1", "C1"}, {"P2", "C1"}, {kDetachFromComponents, kAttachToComponent}, "C1"},
        // Only the connector name changes.
        Case{{"P1", "C1"}, {"P1", "C2"}, {kNameConnector}, "C2"},
        // Both change.
        Case{{"P1", "C1"},
             {"P2", "C2"},
             {kDetachFromComponents, kAttachToComponent, kNameConnector},
             "C2"},
        // A component device is renamed.
        Case{{"P1", ""}, {"P2", ""}, {kNameComponent}, "P2"},
        // A connector of its own is renamed.
        Case{{"", "C1"}, {"", "C2"}, {kNameConnector}, "C2"},
        // A device without names meets no rule.
        Case{{"", ""}, {"", "C1"}, {}, ""},
        // Nothing changes.
        Case{{"P1", "C1"}, {"P1", "C1"}, {}, ""}));

}  // namespace
