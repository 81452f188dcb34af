/*
 * Checks the text that the bend formatters return: rounding in the XYZ table, the records of a FIF
 * file, and the unit line of a SupraVision file. The inputs are built in memory, from literal
 * points or from a list of radii, and the results are compared line by line. FIF records are
 * looked up by name and joined with bars, so that one string shows a record's count, order and
 * blank lines.
 */
#include "stock/bend_report/bend_formats.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/system/text.h"

namespace {

using namespace bend_formats;

// All points share one default position, so only the number of points and their radii tell two
// tubes apart.
Tube tube_with_radii(std::initializer_list<double> radii) {
  Tube tube{"tube", PartUnits::kInches};
  for (const double radius : radii) tube.points.push_back({{}, radius});
  return tube;
}

// The lines of one record of a FIF file, with bars between them.
std::string record(const Lines& file, const std::string& name) {
  // An absent record gives "missing", which differs from the empty string of a record without
  // lines.
  const auto first = std::ranges::find(file, "RECORD " + name);
  if (first == file.end()) return "missing";
  return joined(Lines{first + 1, std::ranges::find(file, "ENDRECORD " + name)}, "|");
}

TEST(BendFormats, HalvesRoundUpwardAndZeroHasNoSign) {
  // At six places -0.0000004 becomes zero and must lose its minus, while -0.0000006 becomes
  // -0.000001. 0.0078125 is exact in binary and so a true tie: it must give 0.007813, where
  // rounding half to even would give 0.007812.
  const Lines table = xyz_table({{{-0.0000004, -0.0000006, 0.0078125}, 0}});
  EXPECT_EQ(table[4], "1.     0.000000    -0.000001     0.007813     0.000000");
}

TEST(BendFormats, FifNumbersEachRadiusOnce) {
  // The second and third radii differ by 5e-11, less than the eight printed places show, and share
  // entry 1; 38.1 becomes entry 2. The first number of each attribute line is that entry, counted
  // from 1, or 0 for a point without a radius.
  const Lines file = fif_file(tube_with_radii({0, 50.8, 50.8 + 5e-11, 38.1, 0}), 1.0, {});
  EXPECT_EQ(record(file, "RADII"), "2|50.80000000|38.10000000|");
  EXPECT_EQ(record(file, "ATTRIBUTES"), "5|0 0 0|1 0 0|1 0 0|2 0 0|0 0 0");
  EXPECT_EQ(record(file, "COMMENTS"), "missing");
  EXPECT_TRUE(record(file, "HEADER").starts_with("7|XYZ IN|4|"));
}

TEST(BendFormats, FifKeepsItsCountsWhereLinesAreLeftOut) {
  // ATTRIBUTES still says 3 for three points though the last one's line is left out. COMMENTS also
  // says 3 above a single line, which is cut from 40 characters to 31.
  const Lines file = fif_file(tube_with_radii({0, 5, 7}), 1.0, {3, {std::string(40, 'x')}});
  EXPECT_EQ(record(file, "ATTRIBUTES"), "3|0 0 0|1 0 0");
  EXPECT_EQ(record(file, "COMMENTS"), "3|" + std::string(31, 'x'));
}

TEST(BendFormats, FifNeedsADiameterAndSupraVisionDoesNot) {
  // Without a diameter the message is the whole file: no records come with it, and nothing is
  // thrown.
  EXPECT_EQ(fif_file(tube_with_radii({0, 0}), std::nullopt, {}),
            Lines{"CANNOT CREATE FIF FILE OUTPUT WITHOUT VALID DIAMETER VALUE."});
  EXPECT_EQ(supravision_file(tube_with_radii({0, 0}), 0, 0)[1], "$unit E");
}

}  // namespace
