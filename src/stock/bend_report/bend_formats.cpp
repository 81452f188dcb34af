// The five text formats of a bend report, built from the bends of one stock.
#include "stock/bend_report/bend_formats.h"

#include <cmath>
#include <map>

#include "host/system/text.h"

namespace bend_formats {
namespace {

// Turns the bends of one tube into lines of text, either a ruled table or a file for a bending
// machine. The three tables number their rows and frame them with ruled_table; YBC and MIL98 then
// close with the developed length. The FIF file is put together from records, two of which share
// one RadiusTable, so that the index given to a point agrees with the list of radii. Nothing is
// written out here: each builder returns its lines to the caller. Measures pass through rounded
// before they are printed.
constexpr std::size_t kXyzWidth = 54;
// Each width is that of a row with a one-digit number: the number and its period, then 13
// characters for each column. XYZ has 2 + 4 * 13 = 54, YBC has 5 + 4 * 13 = 57 and MIL98 has 5 + 5
// * 13 = 70. A change to a row format needs the matching change here.
constexpr std::size_t kYbcWidth = 57;
constexpr std::size_t kMil98Width = 70;
constexpr std::size_t kFifCommentBytes = 31;
constexpr double kSameRadius = 1e-10;

// To six decimals, halves upward; this also keeps "-0.000000" out of the report.
double rounded(double value) {
  constexpr double kScale = 1e6;
  // For -0.0000004 the scaled value is -0.4, plus 0.5 gives 0.1, and the floor is a positive 0.
  // Printing the raw value with %.6f would keep the minus sign.
  return std::floor(value * kScale + 0.5) / kScale;
}

std::string real(double value) { return formatted("%.6f", rounded(value)); }

void append(Lines& lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// The heading and the rows, each between two rules.
Lines ruled_table(std::size_t width, const std::string& heading, const Lines& rows) {
  const std::string rule(width, '-');
  Lines lines{rule, heading, rule};
  append(lines, rows);
  lines.push_back(rule);
  return lines;
}

Lines with_developed_length(Lines table, double length) {
  // The table must end in its closing rule, as ruled_table leaves it. That rule then divides the
  // rows from the length, and a copy of it closes the whole.
  const std::string rule = table.back();
  append(table, {formatted(nat110(" Total Developed Length   =  %12.6f "), rounded(length)), rule});
  return table;
}

std::string mil98_row(std::size_t number, const ROUTE_bend_report_mil98_s::Row& row) {
  return formatted("%4d. %12.6f %12.6f %12.6f %12.6f %12.6f", number, rounded(row.c),
                   rounded(row.f), rounded(row.e), rounded(row.g), rounded(row.y));
}

// The last straight has no bend: its four bend columns are blank, and Y stays in its place.
std::string mil98_last_row(std::size_t number, double y) {
  constexpr int kBendColumns = 4;
  std::string line = mil98_row(number, {.y = y});
  // The row is first printed with numbers in all columns, so that Y lands in its usual place. The
  // search starts after the period of the row number, which therefore survives. Each pass skips
  // blanks and overwrites one number up to the next blank; after four passes only Y is left.
  std::size_t at = line.find('.') + 1;
  for (int column = 0; column < kBendColumns; ++column) {
    for (at = line.find_first_not_of(' ', at); line[at] != ' '; ++at) line[at] = ' ';
  }
  return line;
}

// The distinct radii of all points but the last, numbered in the order in which they are met.
class RadiusTable {
 public:
  explicit RadiusTable(const ROUTE_bend_report_xyz_s& points) {
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const double radius = points[i].radius;
      // The size is taken before the insertion, so the first radius gets index 0, the next new one
      // 1, and so on. A radius met before keeps its index.
      const bool is_new = indexes_.try_emplace(radius, indexes_.size()).second;
      if (is_new && radius != 0.0) lines_.push_back(formatted("%.8f", rounded(radius)));
    }
  }

  // The count is one less than the entries, since the first is the radius 0 of the tube's end.
  Lines record() const {
    // Radii of 0, 50, 50, 30 and 0 give the indexes 0, 1 and 2 to 0, 50 and 30. The record then
    // holds the count 2, followed by 50.00000000 and 30.00000000.
    Lines lines{"RECORD RADII", formatted("%u", indexes_.size() - 1)};
    append(lines, lines_);
    append(lines, {"", "ENDRECORD RADII"});
    return lines;
  }

  // Looks up with the same tolerance as the insertion, so a radius that differs only by numeric
  // noise still finds its entry. The last point was not entered, but an end radius of 0 finds the
  // entry of the first point.
  std::optional<std::size_t> index_of(double radius) const {
    const auto entry = indexes_.find(radius);
    return entry != indexes_.end() ? std::optional{entry->second} : std::nullopt;
  }

 private:
  struct ClearlyLess {
    // Two radii closer than kSameRadius are neither less nor greater than each other, which makes
    // them one key in the map.
    bool operator()(double a, double b) const { return a < b - kSameRadius; }
  };
  std::map<double, std::size_t, ClearlyLess> indexes_;
  Lines lines_;
};

Lines fif_comment_record(const FifComments& comments) {
  // Without any comment line the whole record is left out, rather than written with nothing in it.
  if (comments.lines.empty()) return {};
  Lines lines{"RECORD COMMENTS", formatted("%d", comments.selected_count)};
  for (const std::string& line : comments.lines) lines.push_back(truncated(line, kFifCommentBytes));
  lines.emplace_back("ENDRECORD COMMENTS");
  return lines;
}

Lines fif_header_record(const Tube& tube, double diameter) {
  Lines lines;
  // The 7 agrees with the number of lines between it and ENDRECORD HEADER: the units line and the
  // six appended below. Keep the two in step when a line is added.
  if (tube.units == PartUnits::kMillimetres) lines = {"RECORD HEADER", "7", "XYZ MM"};
  if (tube.units == PartUnits::kInches) lines = {"RECORD HEADER", "7", "XYZ IN"};
  append(lines, {formatted("%d", tube.points.size() - 1), real(diameter), real(0), real(0),
                 real(diameter), real(diameter), "ENDRECORD HEADER"});
  return lines;
}

Lines fif_dimension_record(const ROUTE_bend_report_xyz_s& points) {
  Lines lines{"RECORD DIMENSIONS", formatted("%d", points.size())};
  for (const BendPoint& point : points) {
    // The ends are told by address, not by position, so a bend that lies on an end point is still
    // marked X. This needs the loop to go by reference; a copy would never match.
    const char* format = &point == &points.front()  ? "%.6f %.6f %.6f A"
                         : &point == &points.back() ? "%.6f %.6f %.6f B"
                                                    : "%.6f %.6f %.6f X";
    const auto& [x, y, z] = point.position;
    lines.push_back(formatted(format, rounded(x), rounded(y), rounded(z)));
  }
  lines.emplace_back("ENDRECORD DIMENSIONS");
  return lines;
}

Lines fif_attribute_record(const ROUTE_bend_report_xyz_s& points, const RadiusTable& radii) {
  Lines lines{"RECORD ATTRIBUTES", formatted("%d", points.size())};
  for (const BendPoint& point : points) {
    if (const auto index = radii.index_of(point.radius))
      lines.push_back(formatted("%u 0 0", *index));
  }
  lines.emplace_back("ENDRECORD ATTRIBUTES");
  return lines;
}

}  // namespace

Lines xyz_table(const ROUTE_bend_report_xyz_s& points) {
  Lines rows;
  for (const auto& [at, radius] : points) {
    // The number is worked out before the row is pushed, so an empty list gives 1 for the first
    // row.
    rows.push_back(formatted("%d. %12.6f %12.6f %12.6f %12.6f", rows.size() + 1, rounded(at.x),
                             rounded(at.y), rounded(at.z), rounded(radius)));
  }
  Lines lines{nat110("\nThe (X,Y,Z) coordinates are relative to the Work Coordinate System.")};
  append(lines, ruled_table(kXyzWidth, formatted("%14s %12s %12s %12s", "XC", "YC", "ZC", "Radius"),
                            rows));
  return lines;
}

Lines ybc_table(const ROUTE_bend_report_ybc_s& table) {
  Lines rows;
  for (const auto& row : table.rows) {
    // The last row is the straight after the last bend, so it shows only its length Y.
    const bool has_bend = &row != &table.rows.back();
    rows.push_back(has_bend ? formatted("   %d. %12.6f %12.6f %12.6f %12.6f", rows.size() + 1,
                                        rounded(row.y), rounded(row.b), rounded(row.c),
                                        rounded(row.radius))
                            : formatted("   %d. %12.6f", rows.size() + 1, rounded(row.y)));
  }
  const std::string heading =
      formatted("%8s %6s %12s %12s %15s", "Segment", "Y", "B", "C", "Radius");
  return with_developed_length(ruled_table(kYbcWidth, heading, rows), table.developed_length);
}

Lines mil98_table(const ROUTE_bend_report_mil98_s& table) {
  Lines rows;
  for (const auto& row : table.rows) {
    const bool has_bend = &row != &table.rows.back();
    rows.push_back(has_bend ? mil98_row(rows.size() + 1, row)
                            : mil98_last_row(rows.size() + 1, row.y));
  }
  const std::string heading =
      formatted("%5s %6s %12s %12s %12s %15s", "Bend", "C", "F", "E", "G", "Y   ");
  return with_developed_length(ruled_table(kMil98Width, heading, rows), table.developed_length);
}

Lines fif_file(const Tube& tube, std::optional<double> diameter, const FifComments& comments) {
  // The message takes the place of the file, so that no record is written with a made-up diameter.
  if (!diameter) return {"CANNOT CREATE FIF FILE OUTPUT WITHOUT VALID DIAMETER VALUE."};

  // Built once and used for both the radii and the attributes, since the second refers to the
  // first by index.
  const RadiusTable radii{tube.points};
  Lines lines{"BLOCK 1", "SECTION TEXT", "RECORD KEY", "1", tube.part_name, "ENDRECORD KEY"};
  append(lines, fif_comment_record(comments));
  append(lines, {"ENDSECTION TEXT", "SECTION TRUEDATA"});
  append(lines, fif_header_record(tube, *diameter));
  append(lines, radii.record());
  append(lines, fif_dimension_record(tube.points));
  append(lines, fif_attribute_record(tube.points, radii));
  append(lines, {"ENDSECTION TRUEDATA", "ENDBLOCK 1"});
  return lines;
}

Lines supravision_file(const Tube& tube, double diameter, double length) {
  Lines lines{formatted("$pnum %s", tube.part_name),
              tube.units == PartUnits::kMillimetres ? "$unit M" : "$unit E",
              formatted("$mxyz %d", tube.points.size())};
  for (const auto& [at, radius] : tube.points) {
    lines.push_back(formatted("%.6f\t%.6f\t%.6f\t%.6f", rounded(at.x), rounded(at.y), rounded(at.z),
                              rounded(radius)));
  }
  const Lines variables{
      formatted("PRBR     %.6f", rounded(tube.points.front().radius)),
      formatted("TBDI     %.6f", rounded(diameter)), formatted("AEDI     %.6f", rounded(diameter)),
      formatted("BEDI     %.6f", rounded(diameter)), formatted("TUBL     %.6f", rounded(length))};
  // Counted from the list itself, so a variable added above is included without further change.
  lines.push_back(formatted("$pvar %d", variables.size()));
  append(lines, variables);
  return lines;
}

}  // namespace bend_formats
