// A fixture for tests that build their model with console actions, in a new part named after the
// running test, and then look at it through the nicknames the actions gave.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "console/verbs.h"
#include "host/routing/electrical/connections.h"
#include "system/store.h"

template <class Base = testing::Test>
class ConsoleModel : public Base {
 protected:
  // A new part named after the test (a parameterised test's "/" becomes "_"), with the actions
  // performed in it, in order.
  static void build(std::initializer_list<std::string> actions) {
    std::string part = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(part, '/', '_');
    perform("new part " + part);
    for (const std::string& action : actions) perform(action);
  }
  static void perform(const std::string& action) { console::perform(action); }
  static Tag tag(const char* nickname) { return host::find_nicknamed(nickname); }
  // The first logical connection of a wire device.
  static Tag connection_of(const char* nickname) {
    return KXS::Routing::Electrical::GetLogicalConnections(tag(nickname)).front();
  }
};
