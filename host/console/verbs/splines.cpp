// Verbs for fixed-length splines and the handles of their definition points.
#include <algorithm>

#include "console/fixtures.h"
#include "display/display_objects.h"
#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/routing/fixed_length_spline.h"
#include "host/system/text.h"

namespace console {
namespace {

using host::DisplayObject;
using host::text_of;

// Builds the line for one definition point, indented by two blanks so that it stands below its
// spline. Direction and scalars are optional tags, and a null one is left out: a point with just a
// forward scalar shows its coordinates and "forward", without "along" or "back".
std::string describe(const DefinitionPoint& defined) {
  const auto [direction, forward, back] = defined.extension;
  std::string text = "  " + text_of(ES_ask_coordinates_of_point(defined.point));
  if (SO_is_so(defined.point)) text += " attached";
  if (direction) text += " along " + text_of(DIRR_ask_direction(direction));
  if (forward) text += " forward " + text_of(SCALAR_ask_double(forward));
  if (back) text += " back " + text_of(SCALAR_ask_double(back));
  return text;
}

std::string describe(Tag spline, const BCURVE_fixed_length_data_s& data) {
  // The length is measured on the evaluated curve, while the minimum length and the lock come from
  // the stored data.
  const Curve shape = EVC_initialize(spline);
  std::string text =
      formatted("spline by %s, length %.2f",
                data.method == SplineMethod::kByPoints ? "points" : "poles", shape.length());
  if (data.length_locked) text += ", locked";
  // Slack is the length beyond the minimum: 120 against a minimum of 100 reads "20.00 slack". The
  // margin kReach keeps a tiny numerical difference from being shown as slack, and without a
  // direction there is nothing to name after "towards".
  if (shape.length() > data.minimum_length + kReach && data.slack_direction) {
    text += formatted(", %.2f slack towards %s", shape.length() - data.minimum_length,
                      text_of(DIRR_ask_direction(data.slack_direction)));
  }
  return RM_ask_out_of_date_state(spline) ? text + ", out of date" : text;
}

void show_splines(Words&) {
  std::vector<std::string> lines;
  for (const Tag object : om::objects_in(CONTEXT_ask_work_part())) {
    // Proxies are passed over first, so BCURVE_is_fixed_length is not asked about them.
    if (om::is_a<host::Proxy>(object) || !BCURVE_is_fixed_length(object)) continue;
    const auto& data = KXS::BCURVE_fixed_length_parms{object}.AskData();
    lines.push_back(describe(object, data));
    for (const DefinitionPoint& point : data.points) lines.push_back(describe(point));
  }
  print_all(lines);
}

void show_overlay(Words& words) {
  std::vector<std::string> lines;
  for (const Tag object : om::objects_in<host::Overlay>(kNullTag)) {
    // An overlay that is no DisplayObject gives null here and is listed. Of the display objects,
    // groups and arrows are left out, since they come with a handle that has its own line.
    const auto* handle = om::find<DisplayObject>(object);
    const bool is_implied = handle && (handle->attributes.kind == DisplayKind::kGroup ||
                                       handle->attributes.style == HandleStyle::kArrow);
    if (!is_implied) lines.push_back(om::label(object));
  }
  print_matching(lines, words);
}

// A handle is older than the arrows and the line that hang on it.
Tag find_handle(Words& words) {
  const Vec3 position = vec3(words);
  for (const Tag object : om::objects_in<DisplayObject>(kNullTag)) {
    const auto& handle = om::read<DisplayObject>(object);
    if (handle.attributes.object && coincide(handle.location(), position, kReach)) return object;
  }
  return kNullTag;
}

Tag find_arrow(Words& words) {
  // find_handle uses up the X Y Z words, so this must run before the axis is read from the next
  // word.
  const Tags arrows = DISP_OBJ_ask_child_objects(find_handle(words));
  const std::vector<std::string> axes{"XC", "YC", "ZC"};
  const auto axis = std::ranges::find(axes, words.text());
  if (axis == axes.end()) throw host::Mistake{"the axes are XC, YC and ZC"};
  // The axis is used as an index into the arrows, which relies on their being ordered XC, YC, ZC:
  // "YC" is at 1 and gives the second arrow. A handle with any other number of arrows gives
  // kNullTag, which also keeps the index in range.
  return arrows.size() == axes.size() ? arrows.begin()[axis - axes.begin()] : kNullTag;
}

const Verb kVerbs[] = {
    {"show splines", "", "list the work part's fixed-length splines with their definition points",
     show_splines},
    {"show overlay", "[TEXT...]", "list the handles and the moving curves that a command displays",
     show_overlay},
};

// These keywords are written where a verb expects an OBJECT, followed by the words that the finder
// reads itself.
const ObjectFinder kFinders[] = {
    {"handle-at", "X Y Z", find_handle},
    {"arrow-at", "X Y Z XC|YC|ZC", find_arrow},
};

}  // namespace
}  // namespace console
