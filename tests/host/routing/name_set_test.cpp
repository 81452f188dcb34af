// A multi-port's names of virtual terminals stay in order, each once, however they come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routing/model/port.h"

namespace {

using Names = std::vector<std::string>;

Names listed(const host::NameSet& names) { return {names.begin(), names.end()}; }

TEST(NameSet, KeepsNamesInOrderAndEachOnce) {
  host::NameSet names;
  names.insert(Names{"T2", "T10", "T1", "T2"});
  EXPECT_EQ(listed(names), (Names{"T1", "T10", "T2"}));
  names.insert(Names{"T3", "T1", "A"});
  EXPECT_EQ(listed(names), (Names{"A", "T1", "T10", "T2", "T3"}));
  EXPECT_TRUE(names.contains("T10"));
  EXPECT_FALSE(names.contains("T4"));

  names.erase(Names{"T3", "T4", "A", "T3"});
  EXPECT_EQ(listed(names), (Names{"T1", "T10", "T2"}));
  EXPECT_FALSE(names.contains("A"));
}

}  // namespace
