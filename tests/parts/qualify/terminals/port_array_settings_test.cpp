// The checks of the Port Arrays settings: what keeps them from making an array.
#include <gtest/gtest.h>

#include "host/part/feature_arrays.h"
#include "host/part/files.h"
#include "parts/qualify/terminals/port_arrays.h"

namespace {

using port_arrays::Method;
using port_arrays::Settings;

// An empty string stands for settings that pass, so the tables can hold plain texts.
std::string failure_of(const Settings& settings) {
  const auto failure = port_arrays::rt_port_array_validate(settings);
  return failure ? failure->message : "";
}

// One failure is reported at a time, so the settings are completed step by step to let the later
// checks be reached.
TEST(PortArraySettings, RefuseStartsThatNameNothing) {
  const Tag part = PART_new("plug", PartUnits::kMillimetres);
  const Tag pins = FEAT_create_feature_array(part, "pins", {.n = 2}, {});
  Settings settings;
  EXPECT_EQ(failure_of(settings), "At least one instance array must be selected.");
  settings.arrays = {pins};
  // The list has one entry for the one array, but a null tag in it still counts as undefined.
  settings.initial_positions = {kNullTag};
  settings.start_instances = {0};
  EXPECT_EQ(failure_of(settings),
            "An initial port position for each instance array must be defined.");
  settings.initial_positions = {pins};

  // Numbers pass up to 2147483647, the largest 32-bit signed integer, and one more gets the same
  // message as text. Letters pass in either case, six of them but not seven.
  const struct {
    Method method;
    const char* start;
    const char* failure;
  } cases[] = {
      {Method::kNumbers, "", "Must specify a row start."},
      {Method::kNumbers, "007", ""},
      {Method::kNumbers, "2147483647", ""},
      {Method::kNumbers, "2147483648", "Row start must be a number."},
      {Method::kNumbers, "1a", "Row start must be a number."},
      {Method::kNumbers, "-1", "Row start must be a number."},
      {Method::kUpperLetters, "Az", ""},
      {Method::kLowerLetters, "zzzzzz", ""},
      {Method::kLowerLetters, "aaaaaaa", "Row start must consist of letters."},
      {Method::kLowerLetters, "a1", "Row start must consist of letters."},
  };
  for (const auto& [method, start, failure] : cases) {
    settings.row = {.start = start, .method = method};
    EXPECT_EQ(failure_of(settings), failure) << start;
  }

  // The column counts only for Column/Row, and a circular array words it otherwise.
  settings.row = {.start = "1"};
  // This start is wrong for letters, yet it passes until the naming becomes kColumnRow.
  settings.column = {.start = "A1", .method = Method::kUpperLetters};
  EXPECT_EQ(failure_of(settings), "");
  settings.rectangular = port_arrays::RectangularNaming::kColumnRow;
  EXPECT_EQ(failure_of(settings), "Column start must consist of letters.");
  settings.column.start = "";
  EXPECT_EQ(failure_of(settings), "Must specify a column start.");
  settings.type = port_arrays::ArrayType::kCircular;
  // The column start is still empty here, but the failure expected is that of the row start, now
  // worded without "Row".
  settings.row.start = "x";
  EXPECT_EQ(failure_of(settings), "Start must be a number.");
}

}  // namespace
