// The route lists' pure rules: the checks and joins of filter clauses, the comparisons that
// Define Filter by Field builds, the numbering and moving of a format's fields, the names
// that exported files are given, and where the route lists' file boxes start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rlist/file_exchange.h"
#include "rlist/filter_clauses.h"
#include "rlist/format_fields.h"

namespace {

TEST(FilterClauseCheck, FindsTheFirstRuleBroken) {
  // Each clause is paired with the one fault reported for it. Blanks alone count as empty. A
  // single "&", a triple one, an operator with nothing on one side, an unequal count of
  // parentheses and "!" without a parenthesis are all not valid. In ( a == "x ) the parenthesis is
  // open as well, but the string that does not end is what gets reported.
  const std::pair<const char*, ClauseFault> cases[] = {
      {"", ClauseFault::kEmpty},
      {"   ", ClauseFault::kEmpty},
      {"( a == 1 ) &&", ClauseFault::kNotValid},
      {"a & b", ClauseFault::kNotValid},
      {"(( a == 1 )", ClauseFault::kNotValid},
      {"!a", ClauseFault::kNotValid},
      {"( && a == 1 )", ClauseFault::kNotValid},
      {"( a == 1 ) b", ClauseFault::kNotValid},
      {"( a == 1 ) &&& ( b == 2 )", ClauseFault::kNotValid},
      {"|| ( a == 1 )", ClauseFault::kNotValid},
      {"( a == \"x )", ClauseFault::kStringNotEnded},
      {"( a == \")\" )", ClauseFault::kNone},  // parentheses in values do not count
      {"!( a == 1 )", ClauseFault::kNone},
      {"( b != 0 ) || ( c == 1 )", ClauseFault::kNone},
      {"( a == \"&|\" ) && !( b == 2 )", ClauseFault::kNone},
  };
  for (const auto& [clause, fault] : cases) EXPECT_EQ(find_clause_fault(clause), fault) << clause;
}

TEST(FilterClauseJoin, ReplacesTheOperatorThatEndsTheClause) {
  // The operator at the end goes together with the blanks after it, even a lone "|", and the new
  // one follows after one space. An empty clause stays empty, whereas " && " holds an operator to
  // replace and becomes "||" without a leading space.
  const std::tuple<const char*, ClauseOperator, const char*> cases[] = {
      {"( a == 1 ) &&", ClauseOperator::kOr, "( a == 1 ) ||"},
      {"( a == 1 )", ClauseOperator::kAnd, "( a == 1 ) &&"},
      {"( a == 1 ) |  ", ClauseOperator::kNot, "( a == 1 ) !"},
      {"", ClauseOperator::kAnd, ""},
      {" && ", ClauseOperator::kOr, "||"},
  };
  for (const auto& [clause, joining, joined] : cases) {
    EXPECT_EQ(with_operator(clause, joining), joined) << clause;
  }
}

TEST(FieldClause, QuotesTextFieldsAndAppends) {
  std::string clause;
  // The field's name decides the form: color is a text field, so its value is quoted, while length
  // is compared as a number.
  UI_RLIST_build_field_clause("color", FieldComparison::kEquals, "RED", clause);
  EXPECT_EQ(clause, "( color == \"RED\" )");
  // The function adds to what the clause already holds, with a space before the new part; the
  // joining operator has to be there beforehand.
  clause += " &&";
  UI_RLIST_build_field_clause("length", FieldComparison::kIsDefined, "", clause);
  EXPECT_EQ(clause, "( color == \"RED\" ) && ( length != 0 )");
  std::string defined;
  // "Is defined" does not use the value given: a text field is compared with the empty string, a
  // number with 0.
  UI_RLIST_build_field_clause("color", FieldComparison::kIsDefined, "ignored", defined);
  EXPECT_EQ(defined, "( color != \"\" )");
}

// Column orders count from 1. The size of sort is the rank among the sort keys, its sign stays
// with the field when ranks change, and 0 means unsorted.
RLIST_fmt_flds three_fields() {
  return {{.name = "a", .title = "A", .width = 5, .order = 1, .sort = 1},
          {.name = "b", .title = "B", .width = 5, .order = 2, .sort = 0},
          {.name = "c", .title = "C", .width = 5, .order = 3, .sort = -2}};
}

// Each field's name, column order and sort rank after the change and the renumbering.
std::string described(RLIST_fmt_flds fields) {
  // The fields come in by value, so the renumbering does not reach the caller's list.
  renumber_fields(fields);
  std::string text;
  // Goes through the list as stored and not by column, so "c4/-2" reads as field c in column 4
  // with sort -2.
  for (const RLIST_fmt_fld& field : fields) {
    text += field.name + std::to_string(field.order) + "/" + std::to_string(field.sort) + " ";
  }
  return text;
}

TEST(FormatFields, InsertMakesRoom) {
  // The new field is stored last, whatever its column. With order 2 and sort 2, b moves from
  // column 2 to 3, c from 3 to 4, and c's sort from -2 to -3. Order 10 is beyond the end and
  // becomes 4.
  const std::pair<RLIST_fmt_fld, const char*> cases[] = {
      {{.name = "d", .order = 1, .sort = 0}, "a2/1 b3/0 c4/-2 d1/0 "},
      {{.name = "d", .order = 10, .sort = 0}, "a1/1 b2/0 c3/-2 d4/0 "},
      {{.name = "d", .order = 2, .sort = 2}, "a1/1 b3/0 c4/-3 d2/2 "},
      {{.name = "d", .order = 4, .sort = -1}, "a1/2 b2/0 c3/-3 d4/-1 "},
  };
  for (const auto& [inserted, expected] : cases) {
    RLIST_fmt_flds fields = three_fields();
    insert_field(fields, inserted);
    EXPECT_EQ(described(fields), expected) << inserted.order << " " << inserted.sort;
  }
}

TEST(FormatFields, ReplaceMovesTheFieldWhereAsked) {
  struct Case {
    std::size_t at;
    int order;
    int sort;
    const char* expected;
  };
  // In the second case a goes to column 2 and b closes up to 1. In the fifth a takes sort rank 2,
  // so c moves up from -2 to -1 and keeps its sign.
  const Case cases[] = {
      {1, 2, -1, "a1/2 b2/-1 c3/-3 "},  // an unsorted field becomes the first sort key
      {0, 2, 1, "a2/1 b1/0 c3/-2 "},    // a later column
      {2, 1, -2, "a2/1 b3/0 c1/-2 "},   // the first column
      {0, 9, 1, "a3/1 b1/0 c2/-2 "},    // beyond the last: the last
      {0, 1, 2, "a1/2 b2/0 c3/-1 "},    // a later sort rank
      {0, 1, 0, "a1/0 b2/0 c3/-1 "},    // no longer sorted
  };
  for (const Case& change : cases) {
    RLIST_fmt_flds fields = three_fields();
    // A copy of the field, so that its name, title and width stay as they were; at is the position
    // in the list, which is separate from the column order.
    RLIST_fmt_fld values = fields[change.at];
    values.order = change.order;
    values.sort = change.sort;
    replace_field(fields, change.at, values);
    EXPECT_EQ(described(fields), change.expected) << change.at << " " << change.order;
  }
}

TEST(FormatFields, RemoveClosesTheGap) {
  // Without a, columns 2 and 3 become 1 and 2, and c moves from sort rank 2 to 1 with its sign
  // kept.
  RLIST_fmt_flds fields = three_fields();
  remove_field(fields, 0);
  EXPECT_EQ(described(fields), "b1/0 c2/-1 ");
}

TEST(ExportedFileNames, GetTheirExtensionUnlessTheyEndInIt) {
  // The comparison is by exact case, so ".FMT" still gets ".fmt". A name that ends in a dot is
  // left alone, and the dot in "dir.v2" does not count, as it belongs to the folder.
  const std::pair<const char*, const char*> cases[] = {
      {"harness", "harness.fmt"},
      {"harness.fmt", "harness.fmt"},
      {"harness.FMT", "harness.FMT.fmt"},
      {"a.fmt.", "a.fmt."},
      {"...", "..."},
      {"dir.v2/harness", "dir.v2/harness.fmt"},
  };
  for (const auto& [name, written] : cases) {
    EXPECT_EQ(UI_RLIST_with_extension(name, "fmt"), written) << name;
  }
}

TEST(DefaultFileSpec, StartsInTheGivenFolderWithTheListsFileType) {
  struct Case {
    int list_type;
    const char* spec;
    HostFileType type;
    const char* result;
  };
  // The list type picks the file type, and 7, neither connections nor components, gets the general
  // one. What follows the last slash is replaced by "*", be it a pattern or a file name.
  const Case cases[] = {
      {1, "lists/*.rcl", HostFileType::kConnectionList, "lists/*"},
      {2, "lists/old.rpl", HostFileType::kComponentList, "lists/*"},
      {7, "a/b/*", HostFileType::kRouteListFile, "a/b/*"},
  };
  for (const Case& given : cases) {
    const RouteListFileSpec spec = UI_RLIST_default_file_spec(given.list_type, given.spec);
    EXPECT_EQ(spec.type, given.type) << given.spec;
    EXPECT_EQ(spec.spec, given.result) << given.spec;
  }
}

TEST(DefaultFileSpec, IsCutToItsCharactersAndBytesWhole) {
  std::string long_spec(2000, 'a');
  long_spec += "/f.rcl";
  // The limit is 1156 characters, so the folder name of 2000 is cut and the slash with all that
  // follows it is lost.
  EXPECT_EQ(UI_RLIST_default_file_spec(1, long_spec).spec, std::string(1156, 'a'));
  std::string wide;
  for (int count = 0; count < 1000; ++count) wide += "\xF0\x9D\x84\x9E";  // four bytes each
  const std::string cut = UI_RLIST_default_file_spec(1, wide + "/f.rcl").spec;
  // The second limit is 3468 bytes. The text has 1000 characters of four bytes, and 3468 / 4 = 867
  // of them fit, so the byte limit applies before the one on characters, and no character is
  // split.
  EXPECT_EQ(cut, wide.substr(0, 3468));
}

}  // namespace
