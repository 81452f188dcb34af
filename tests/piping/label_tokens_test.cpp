// The references inside label texts, and the values that count as placeholders.
#include "piping/label_tokens.h"

#include <gtest/gtest.h>

namespace {

// kNullTag in object means that a token was found but names no object, which is not the same as
// std::nullopt, no token at all.
struct Scan {
  const char* line;
  std::optional<Tag> object;  // of the first token, none when the line holds no token
  const char* name;
  const char* text;
};

TEST(LabelTokens, FindTheFirstWellFormedReference) {
  // The number after "!" may be missing, which gives a null object. A malformed start does not end
  // the search: three of them are passed over before <W!2@OK>. A "<" inside a name breaks that
  // reference, so <W!3@A is dropped and <W!4@B> is found.
  const Scan scans[] = {
      {"<W@PROJECT>", kNullTag, "PROJECT", "<W@PROJECT>"},
      {"size <W!15@DIA> mm", 15, "DIA", "<W!15@DIA>"},
      {"<W!15@?DIA>", 15, "?DIA", "<W!15@?DIA>"},
      {"<W!@NAME>", kNullTag, "NAME", "<W!@NAME>"},
      {"<A <W#1@X> <Wx@Y> <W!1x@Z> <W!2@OK>", 2, "OK", "<W!2@OK>"},
      {"<W!3@A <W!4@B>", 4, "B", "<W!4@B>"},
      {"<W!5NAME>", std::nullopt, "", ""},
      {"<W!5@NAME", std::nullopt, "", ""},
      {"no tokens", std::nullopt, "", ""},
  };
  for (const Scan& scan : scans) {
    const std::optional<LabelToken> token = next_label_token(scan.line, 0);
    // An assertion, since the lines below read both optionals; once it holds, a token means that
    // scan.object has a value too.
    ASSERT_EQ(token.has_value(), scan.object.has_value()) << scan.line;
    if (!token) continue;
    EXPECT_EQ(token->object, *scan.object) << scan.line;
    EXPECT_EQ(token->name, scan.name) << scan.line;
    // begin and end are offsets into the whole line, with end one past the ">", so the piece
    // between them is the complete reference.
    EXPECT_EQ(std::string_view{scan.line}.substr(token->begin, token->end - token->begin),
              scan.text);
  }
}

TEST(LabelTokens, NamesAreCutToFiftyBytes) {
  // The name is cut, but the reference is still accepted although its ">" comes after the fiftieth
  // byte.
  const std::string name(60, 'N');
  const std::optional<LabelToken> token = next_label_token("<W@" + name + ">", 0);
  ASSERT_TRUE(token);
  EXPECT_EQ(token->name, name.substr(0, 50));
}

TEST(LabelPlaceholders, MatchTheirOwnerAndTheStartOfTheTitle) {
  EXPECT_EQ(placeholder_value(PlaceholderOwner::kObject, "DIA"), "[@DIA]");
  EXPECT_EQ(placeholder_value(PlaceholderOwner::kWorkPart, "PROJECT"), "[#PROJECT]");
  EXPECT_TRUE(is_placeholder_of(PlaceholderOwner::kObject, "DIA", "[@DIA]"));
  // The text inside the placeholder may be just the start of the title: DIA begins DIAMETER.
  EXPECT_TRUE(is_placeholder_of(PlaceholderOwner::kObject, "DIAMETER", "[@DIA]"));
  // "@" marks an object's placeholder and "#" the work part's, so the same name with the other
  // mark does not match.
  EXPECT_FALSE(is_placeholder_of(PlaceholderOwner::kObject, "DIA", "[#DIA]"));
  EXPECT_FALSE(is_placeholder_of(PlaceholderOwner::kObject, "DIA", "[@LEN]"));
  EXPECT_FALSE(is_placeholder_of(PlaceholderOwner::kObject, "DIA", "12"));
  // The owner's mark and the name are right here; the missing "]" alone makes it fail.
  EXPECT_FALSE(is_placeholder_of(PlaceholderOwner::kWorkPart, "DIA", "[#DIA"));
}

}  // namespace
