// The verbs that build routing fixtures refuse what the model cannot take, and take back what
// they changed on the way.
#include <gtest/gtest.h>

#include "console/verbs.h"
#include "host/part/context.h"
#include "host/system/text.h"
#include "system/store.h"

namespace {

std::string state_of_work_part() {
  std::string state;
  for (const Tag object : om::objects_in(CONTEXT_ask_work_part())) {
    state +=
        formatted("%d r%d %s\n", object, host::revision_of(object), om::read(object).describe());
  }
  return state;
}

TEST(RoutingFixtures, RefuseWhatTheModelCannotTakeAndLeaveItAsItWas) {
  const struct {
    const char* action;
    const char* complaint;
  } kCases[] = {
      {"move rcp rcp-at 100 0 0  50 25 0", "The legs of a bend must not be in line"},
      // Each bend alone would fit on the leg between them, but not both.
      {"move rcp rcp-at 100 50 0  100 15 0", "A bend must leave room on its legs"},
      {"subdivide pipe.1 1.5", "A segment is cut between its ends"},
      {"subdivide pipe.1 -0.5", "A segment is cut between its ends"},
      {"subdivide pipe.1 0", "A segment is cut between its ends"},
      {"subdivide pipe.2 0.9999999", "A segment must have a length"},
  };
  console::perform("new part fixtures");
  console::perform("path 0 0 0  100 0 0  100 50 0  200 50 0 stock T10 as pipe");
  console::perform("corner bend rcp-at 100 0 0 10");
  console::perform("corner bend rcp-at 100 50 0 10");
  const std::string before = state_of_work_part();
  for (const auto& [action, complaint] : kCases) {
    try {
      console::perform(action);
      ADD_FAILURE() << action << " is not refused";
    } catch (const host::Mistake& mistake) {
      EXPECT_EQ(mistake.what, complaint) << action;
    }
    EXPECT_EQ(state_of_work_part(), before) << action;
  }
}

}  // namespace
