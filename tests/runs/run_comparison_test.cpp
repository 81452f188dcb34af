// The comparison of two lists of runs: which runs are missing or extra, and which items of a
// matched pair are missing, extra or differ in their characteristics.
#include <gtest/gtest.h>

#include "runs/run_comparison.h"

namespace {

// A characteristic with a number: type says which value member holds the data, so the two must be
// set together.
UF_EPLIB_charx_s real(const char* title, double value) {
  return {.title = title, .type = LegacyCharxType::kReal, .real = value};
}

// The counterpart of real for texts, with the value in the text member.
UF_EPLIB_charx_s text(const char* title, const char* value) {
  return {.title = title, .type = LegacyCharxType::kString, .text = value};
}

// An item for the members of a run. Without characteristics it tests the matching of references
// alone.
run_item_data_t member(const char* reference, std::vector<UF_EPLIB_charx_s> charx = {}) {
  return {reference, RunItemKind::kMember, std::move(charx)};
}

run_item_data_t from(const char* reference) { return {reference, RunItemKind::kFrom, {}}; }

// The parameters are not in the order of the array: members go to items[2] and From items to
// items[0], while items[1] stays empty. Every run gets the same type, so the type cannot cause a
// difference between them.
run_data_t run_of(const char* id, std::vector<run_item_data_t> members,
                  std::vector<run_item_data_t> from = {}) {
  run_data_t run;
  run.run_id = id;
  run.run_type = "Process";
  run.items[0] = std::move(from);
  run.items[2] = std::move(members);
  return run;
}

// Keeps the order of the items and leaves out their kinds, so tests that care about the kind check
// it separately.
std::vector<std::string> references(const std::vector<run_item_data_t>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item.reference_id);
  return ids;
}

TEST(RunComparison, SortsRunsIntoMissingExtraAndDiscrepantWithoutRegardToCase) {
  const std::vector compare{run_of("a", {member("p1"), member("P3")}), run_of("M", {member("Q")})};
  const std::vector work{run_of("A", {member("P1"), member("P2")}), run_of("X", {member("Z")})};
  // The first list is the one compared against and the second is the work list: a run or item of
  // the first alone is missing, of the second alone extra. Here "a" pairs with "A" and "p1" with
  // "P1", which leaves P3 missing and P2 extra.
  const auto results = UI_RUN_DISCREPANCY_compare_run_lists(compare, work, false);

  ASSERT_EQ(results.missing_runs.size(), 1u);
  EXPECT_EQ(results.missing_runs[0].run_id, "M");
  EXPECT_EQ(references(results.missing_runs[0].items[2]), std::vector<std::string>{"Q"});
  // A missing run keeps its items, but their kind is cleared, though Q went in as kMember.
  EXPECT_EQ(results.missing_runs[0].items[2][0].kind, RunItemKind::kNone);

  ASSERT_EQ(results.extra_runs.size(), 1u);
  EXPECT_EQ(results.extra_runs[0].run_id, "X");
  EXPECT_EQ(results.extra_runs[0].run_type, "Process");
  // An extra run carries its id and type without its items.
  EXPECT_TRUE(results.extra_runs[0].items[2].empty());

  ASSERT_EQ(results.discrepant_runs.size(), 1u);
  const run_data_t& discrepant = results.discrepant_runs[0];
  // The id is spelled as in the work list, "A", and not "a" as in the other.
  EXPECT_EQ(discrepant.run_id, "A");
  EXPECT_EQ(references(discrepant.missing_items), std::vector<std::string>{"P3"});
  EXPECT_EQ(references(discrepant.extra_items), std::vector<std::string>{"P2"});
  EXPECT_TRUE(discrepant.differing_items.empty());
}

TEST(RunComparison, ComparesCharacteristicsOnlyWhenReportingAndOnlyTitlesOfBoth) {
  struct Case {
    const char* what;
    std::vector<UF_EPLIB_charx_s> work;
    std::vector<UF_EPLIB_charx_s> compare;
    bool report;
    bool differs;
  };
  // 33.7001 is 0.0001 away from 33.7 and passes, 33.70011 is 0.00011 away and does not. Titles and
  // texts match without regard to case. A text "33.7" and a number 33.7 differ by their types,
  // even though they read alike.
  const Case cases[] = {
      {"reals within the tolerance", {real("OD", 33.7)}, {real("OD", 33.7001)}, true, false},
      {"reals beyond it", {real("OD", 33.7)}, {real("OD", 33.70011)}, true, true},
      {"texts without case", {text("MATERIAL", "steel")}, {text("Material", "STEEL")}, true, false},
      {"different texts", {text("MATERIAL", "Steel")}, {text("MATERIAL", "Brass")}, true, true},
      {"a title of the compare side alone", {}, {text("MATERIAL", "Brass")}, true, false},
      {"different types", {text("OD", "33.7")}, {real("OD", 33.7)}, true, true},
      {"not reporting", {text("MATERIAL", "Steel")}, {text("MATERIAL", "Brass")}, false, false},
  };
  for (const Case& c : cases) {
    // The compare side is the first argument, although the case lists the work side first.
    const auto results = UI_RUN_DISCREPANCY_compare_run_lists(
        {run_of("A", {member("P1", c.compare)})}, {run_of("A", {member("P1", c.work)})}, c.report);
    // Both sides hold the same run and item, so nothing but the characteristics can make the run
    // discrepant.
    EXPECT_EQ(!results.discrepant_runs.empty(), c.differs) << c.what;
    // The second condition protects the index: EXPECT_EQ does not end the test when it fails, and
    // the list may then be empty.
    if (c.differs && !results.discrepant_runs.empty()) {
      EXPECT_EQ(references(results.discrepant_runs[0].differing_items),
                std::vector<std::string>{"P1"})
          << c.what;
    }
  }
}

TEST(RunComparison, ComparesAnItemWithEachWorkItemOfItsReferenceAndKindOnly) {
  const auto results = UI_RUN_DISCREPANCY_compare_run_lists(
      {run_of("A", {member("P1", {text("MATERIAL", "Brass")})})},
      {run_of("A", {member("P1", {text("MATERIAL", "Steel")}), member("p1", {})}, {from("P1")})},
      true);
  ASSERT_EQ(results.discrepant_runs.size(), 1u);
  const run_data_t& discrepant = results.discrepant_runs[0];
  // The first work member differs, the second lacks the title; the From item is of another list.
  EXPECT_EQ(references(discrepant.differing_items), std::vector<std::string>{"P1"});
  // One work member with this reference is enough, so P1 is not missing although its text differs.
  EXPECT_TRUE(discrepant.missing_items.empty());
  // The compare run has no From items, so the work run's From P1 is extra even though a member has
  // the same reference.
  EXPECT_EQ(references(discrepant.extra_items), std::vector<std::string>{"P1"});
  EXPECT_EQ(discrepant.extra_items[0].kind, RunItemKind::kFrom);
}

TEST(RunFilter, MatchesWildcardsOverTheWholeIdWithoutRegardToCase) {
  struct Case {
    const char* text;
    const char* filter;
    bool matches;
  };
  // "*" stands for any number of characters, none included, and "?" for one. In "*-1?0" they take
  // "CW" and "0". "CW" fails because characters are left over, and "*00*0" because "CW-100" has no
  // third zero. An empty filter does not match "A".
  const Case cases[] = {
      {"CW-100", "*", true},   {"CW-100", "cw-*", true},   {"CW-100", "*-1?0", true},
      {"CW-100", "CW", false}, {"CW-100", "*00*0", false}, {"", "*", true},
      {"A", "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(KX_STRING_standard_filter(c.text, c.filter), c.matches) << c.text << " " << c.filter;
  }
}

}  // namespace
