// Convert Splines: asks, converts every spline segment of the work part that still follows the old
// model of splines in one step of the route manager, and lists the ends and lengths of each.
#include "paths/convert_splines.h"

#include <cmath>
#include <string>
#include <string_view>

#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/segments.h"
#include "host/routing/solver.h"
#include "host/system/clock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

constexpr std::string_view kContext = "Routing:Electrical:ConvertSplines";
// Two spaces and 122 signs make 124 columns, the width of a line from list_spline without its tag:
// 40 for the start point, 38 for the end point, 39 for the three lengths and 7 for the percentage.
// A change to that format needs a change here.
constexpr std::size_t kRuleWidth = 122;

std::string localized(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, kContext);
}

// The diagnostic form adds each spline's tag.
bool lists_tags() { return ERROR_ask_checking_level() >= 1; }

// The headings are spaced by hand to stand over the columns of list_spline, so the two must be
// changed together. The tag column is added under the same condition in both.
void list_header() {
  listUIaddLine(
      localized("Header1ListingWindow",
                "              Start Point                            End Point                "
                "Original    Converted"));
  std::string header =
      localized("Header2ListingWindow",
                "       X           Y           Z             X           Y           Z"
                "          Length      Length            Difference");
  std::string rule = "  " + std::string(kRuleWidth, '=');
  if (lists_tags()) {
    header = formatted("%s       %s", header, localized("Header2BListingWindow", "Tag"));
    rule = formatted("%s========", rule);
  }
  listUIaddLine(header);
  listUIaddLine(rule);
}

void list_spline(Tag spline, double before, double after) {
  const auto [start, end] = KXS::Routing::GetEndPoints(spline);
  // Unsigned, so the listing does not show whether the spline grew or shrank other than by the two
  // lengths. From 200 to 198 the difference is 2 and the percentage, taken from the length before,
  // is 1.00.
  const double difference = std::abs(before - after);
  std::string line = formatted(
      "  %10.4lf, %10.4lf, %10.4lf,   %10.4lf, %10.4lf, %10.4lf,   %10.4lf,  %10.4lf,  %10.4lf,  "
      "%6.2lf%%",
      start.x, start.y, start.z, end.x, end.y, end.z, before, after, difference,
      difference / before * 100.0);
  if (lists_tags()) line = formatted("%s, %u", line, spline);
  listUIaddLine(line);
}

// Any unit other than inches is reported as millimeters.
std::string units_of_work_part() {
  if (PART_ask_units(CONTEXT_ask_work_part()) == PartUnits::kInches) {
    return localized("InchUnitsListingWindow", "inches");
  }
  return localized("MillimetersUnitsListingWindow", "millimeters");
}

}  // namespace

// The three spans run in parallel: entry i of both length lists belongs to spline i, and both must
// be at least as long as `splines`, as the loop does not check them. The end points are not passed
// in but read from the splines now, after the conversion.
void UI_ROUTE_convert_splines(double seconds, std::span<const Tag> splines,
                              std::span<const double> lengths_before,
                              std::span<const double> lengths_after) {
  if (splines.empty()) {
    return listUIaddLine(localized("NoSplinesListingWindow", "No splines needed converting."));
  }
  listUIfprintf(
      localized("ConvertedSplinesListingWindow", "\nConverted %d splines in %.2lf seconds.\n\n"),
      splines.size(), seconds);
  list_header();
  for (std::size_t i = 0; i < splines.size(); ++i) {
    list_spline(splines[i], lengths_before[i], lengths_after[i]);
  }
  listUIfprintf(localized("UnitsListingWindow", "\nAll lengths are in %s.\n"),
                units_of_work_part());
}

// Checks the part, asks the user, converts under an undo mark and then lists the result. Both
// early ways out come before the mark, so they leave the part and its undo steps as they were.
void UI_ROUTE_convert_splines_command() {
  const Tag part = CONTEXT_ask_work_part();
  // The conversion needs a part that already works with constraints; one that still has mating
  // conditions is turned away with a message that says what to do first.
  if (!ROUTE_is_zrk3_active(part)) {
    mtErrorDialog(localized("ConvertErrorTitle", "Convert Splines Error"),
                  localized("ConvertErrorPrompt",
                            "Convert this part from mating conditions to constraints before "
                            "trying to convert splines."));
    return;
  }
  const Response answer = mtWarningDialog(
      localized("OKToConvertTitle", "Convert Splines"),
      localized("OKToConvertPrompt",
                "OK to convert all of the spline segments in the work part to the VQ9 model?"),
      {{"OK", Response::kOk}, {"Cancel", Response::kCancel}});
  if (answer != Response::kOk) return;

  const auto session = journaled<VQOpen::Session>();
  // Set before the conversion, so that one undo takes back all the splines together.
  const MarkId mark = session.SetUndoMark(MarkVisibility::kVisible,
                                          localized("UndoMarkName", "Convert Routing Splines"));
  const ClockTimer timer = CLOCK_create_timer();
  const SplineConversionReport converted =
      journaled<VQOpen::Routing::RouteManager>().ConvertSplines(part);
  // Read before anything is listed, so that the time shown is that of the conversion alone.
  const double seconds = CLOCK_read_timer(timer);

  UI_ROUTE_convert_splines(seconds, converted.splines, converted.lengths_before,
                           converted.lengths_after);
  // With nothing converted the mark would be an empty step of undo. The listing has by then told
  // the user that no splines needed converting.
  if (converted.splines.empty()) session.DeleteUndoMark(mark);
}
