// The piping counter's choices and the numbers that it proposes.
#include "piping/counter_numbers.h"

#include <gtest/gtest.h>

namespace {

// Sets the type alone, which is what the choices are tested on; the other members keep their
// defaults.
PipingCounterDefinition counter(const char* type) { return {.type = type}; }

TEST(CounterNumbers, ProposalsKeepTheWidthOfTheLastNumberAndNeverCutIt) {
  struct Case {
    const char* last;
    const char* increment;
    const char* start;
  };
  // 7 + 5 is 12, padded to the four digits of "0007". 99 + 1 needs a third digit, so the result
  // grows instead of losing one.
  const Case cases[] = {{"0007", "5", "0012"},
                        {"99", "1", "100"},
                        {"0000000099", "1", "0000000100"},
                        {"000000000099", "1", "000000000100"},
                        {"0", "1", "1"}};
  for (const Case& item : cases) {
    const PipingCounterDefinition stored{.increment = item.increment, .last = item.last};
    EXPECT_EQ(counter_proposed_start(stored), item.start) << item.last;
  }
  // The way back from a start to the last number: 12 - 5 is 7, padded to the width of the start.
  EXPECT_EQ(counter_last_before("0012", "5"), "0007");
  EXPECT_EQ(counter_last_before("000000000100", "1"), "000000000099");
}

TEST(CounterChoices, ScopesDependOnTheRunAndComponentCounters) {
  struct Case {
    std::vector<PipingCounterDefinition> stored;
    std::vector<std::string> scopes;
  };
  // The run's scope needs a run counter, in upper or lower case, and at least one component
  // counter. "All Components" needs two component counters, so Pipe alone or Run alone gives no
  // scope.
  const Case cases[] = {
      {{counter("Pipe"), counter("Valve")}, {"All Components"}},
      {{counter("run"), counter("Pipe")}, {"Run and all Components"}},
      {{counter("Run"), counter("Pipe"), counter("Valve")},
       {"Run and all Components", "All Components"}},
      {{counter("Pipe")}, {}},
      {{counter("Run")}, {}},
  };
  for (const Case& item : cases) {
    const CounterChoices choices = counter_choices(item.stored, true);
    // The scopes stand at the front of the entries and scope_entries tells how many there are.
    const std::vector<std::string> scopes(choices.entries.begin(),
                                          choices.entries.begin() + choices.scope_entries);
    EXPECT_EQ(scopes, item.scopes);
    // After the scopes come one entry for each stored counter and two more, so the third case has
    // 2 + 3 + 2 = 7.
    EXPECT_EQ(choices.entries.size(), item.scopes.size() + item.stored.size() + 2);
    EXPECT_EQ(choices.entries.back(), "Object Unlock");
  }
  // With false the two closing entries are gone and the counter's own type is left.
  EXPECT_EQ(counter_choices({counter("Pipe")}, false).entries, std::vector<std::string>{"Pipe"});
}

TEST(CounterChoices, AnEntryStandsForItsCounters) {
  EXPECT_TRUE(is_in_scope("Run and all Components", "Run"));
  EXPECT_TRUE(is_in_scope("All Components", "Pipe"));
  // The run counter stays outside the components' scope however its type is capitalised.
  EXPECT_FALSE(is_in_scope("All Components", "RUN"));
  EXPECT_TRUE(is_in_scope("pipe", "Pipe"));
  EXPECT_FALSE(is_in_scope("Pipe", "Valve"));
}

TEST(CounterFields, OnlyDigitsArePlainNumbers) {
  EXPECT_TRUE(is_plain_number("0012"));
  EXPECT_FALSE(is_plain_number("2+3"));
  EXPECT_FALSE(is_plain_number(""));
  EXPECT_FALSE(is_plain_number("-1"));
}

}  // namespace
