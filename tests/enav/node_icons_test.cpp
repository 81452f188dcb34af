// The state images of the navigators' rows: each device state draws its own icon, a few share one,
// and a state without a picture draws none.
#include <gtest/gtest.h>

#include <string>

#include "console/verbs.h"
#include "enav/enav_node_classes.h"

namespace {

TEST(NodeStateIcons, NameTheIconOfEachDeviceState) {
  console::perform("new part icons");
  const KXS::ENAV_node& node = KXS::ENAV_conn_node_compFactory::object(kNullTag);
  const struct {
    unsigned state;
    const char* icon;
  } kCases[] = {
      {0, "none"},
      {3, "none"},
      {4, "rt_checkgreen_pin"},
      {5, "rt_checkgreen_comp"},
      {6, "rt_checkgreen_mixed"},
      {7, "checkgreen"},
      {8, "checkgreen"},
      {9, "checkgreen"},
      {10, "none"},
      {11, "checkbox_dimcheck"},
      {12, "checkbox_dimcheck"},
      {13, "rt_greencheck_ecad"},
      {14, "questionmark"},
      {15, "none"},
  };
  for (const auto& [state, icon] : kCases) {
    EXPECT_EQ(node.GetStateIconName(state), icon) << "state " << state;
  }
}

}  // namespace
