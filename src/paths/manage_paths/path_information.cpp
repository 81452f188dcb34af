// The listing of Manage Associative Paths: the segments, length and associativity of each path.
#include "paths/manage_paths/path_information.h"

#include <unordered_map>

#include "host/display/labels.h"
#include "host/display/temporary.h"
#include "host/geometry/curves.h"
#include "host/geometry/evaluator.h"
#include "host/part/context.h"
#include "host/routing/info_text.h"
#include "host/routing/offset_paths.h"
#include "host/routing/paths.h"
#include "host/routing/segments.h"
#include "host/system/text.h"
#include "host/ui/dialog_items.h"
#include "host/ui/messages.h"

namespace {

// Builds one text for the whole listing and hands it to the listing window in a single call at the
// end. Each path passes through add_path, which appends its heading, segments, length, parent and
// child blocks and associativity lines in that order. One PathNumbers object serves the whole run,
// so a path that is named as a parent or child keeps one number throughout. Building the text also
// draws these numbers on the segments as temporary display.
constexpr double kLabelHeight = 0.125;
constexpr const char* kAssociativity = "Path associativity";
const std::string kIndent(4, ' ');
const std::string kBlockIndent(8, ' ');
const std::string kReferenceIndent(12, ' ');
// The column at which coordinate values start. The untranslated labels reach it too: 8 of indent,
// 8 for "Origin: " and 20 spaces make 36, and so do 8 of indent, 25 for "Reference X-axis vector:
// " and 3 spaces.
const std::string kValueIndent(36, ' ');

// Numbers the paths that the listing names: the selected ones first, the others as they come up.
class PathNumbers {
 public:
  // Counts a repeated path as well, so that the counter keeps step with the headings in
  // list_path_information. For A, B, A the map holds A as 1 and B as 2, and the next new path gets
  // 4.
  explicit PathNumbers(const Tags& selected) {
    for (const Tag path : selected) numbers_.try_emplace(path, next_++);
  }

  // Looks up a number and, on first mention, assigns it. Only a new path is labelled here, because
  // add_path labels the selected ones itself.
  int of(Tag path) {
    // Offers next_ without advancing it, so looking up a known path uses up no number.
    const auto [found, is_new] = numbers_.try_emplace(path, next_);
    if (is_new) {
      ++next_;
      label_segments(path, found->second);
    }
    return found->second;
  }

  // Static, because add_path already has its number and needs no lookup in the map.
  static void label_segments(Tag path, int number) {
    for (const Tag segment : ES_ROUTE_ask_path_segments(path)) {
      DSS_TEMP_display_text(DSS_ask_label_position(segment), formatted("%d", number), kLabelHeight);
    }
  }

 private:
  std::unordered_map<Tag, int> numbers_;
  int next_ = 1;
};

// For wording that is to be translated. Indents, numbers and identifiers go through add_plain,
// which asks for no translation.
void add(std::string& text, std::string_view string) {
  ROUTE_add_info_string(text, string, Translate::kYes);
}
void add_plain(std::string& text, std::string_view string) {
  ROUTE_add_info_string(text, string, Translate::kNo);
}
void newline(std::string& text) { ROUTE_add_info_newline(text); }

// Three lines: the values as the model holds them, and as the displayed part sees them.
void add_coordinates(std::string& text, const Vec3& value, const Vec3& shown) {
  const char* names[][2] = {{"XC = ", "X = "}, {"YC = ", "Y = "}, {"ZC = ", "Z = "}};
  for (int axis = 0; axis < 3; ++axis) {
    // The caller has already filled the first line up to the value column, so only the Y and Z
    // lines need the indent.
    if (axis > 0) add_plain(text, kValueIndent);
    add(text, names[axis][0]);
    ROUTE_add_info_double(text, value[axis]);
    add_plain(text, kBlockIndent);
    add(text, names[axis][1]);
    ROUTE_add_info_double(text, shown[axis]);
    newline(text);
  }
}

Vec3 shown_point(const Vec3& point) {
  return CONTEXT_adjust_point(point, Space::kWorkPart, Space::kDisplayedPart);
}
// Directions have a conversion of their own, because moving the origin changes a point's
// coordinates but not a vector's.
Vec3 shown_vector(const Vec3& vector) {
  return CONTEXT_adjust_vector(vector, Space::kWorkPart, Space::kDisplayedPart);
}

void add_yes_no(std::string& text, std::string_view label, bool yes) {
  add_plain(text, kBlockIndent);
  add(text, label);
  add(text, yes ? "Yes" : "##196No");
  newline(text);
}

// Expects a path that is a master, which add_path checks first. The settings shown are those
// stored with the path's reference axes.
void add_parent_block(std::string& text, Tag path) {
  const OffsetReference reference = ES_ROUTE_ask_master_path_reference_axes(path);
  add_plain(text, kIndent);
  add(text, "Parent information: ");
  newline(text);
  add_plain(text, kBlockIndent);
  add(text, "Origin: ");
  add_plain(text, std::string(20, ' '));
  add_coordinates(text, reference.origin, shown_point(reference.origin));
  for (const auto& [label, axis] : {std::pair{"Reference X-axis vector: ", reference.x_axis},
                                    std::pair{"Reference Y-axis vector: ", reference.y_axis}}) {
    add_plain(text, kBlockIndent);
    add(text, label);
    add_plain(text, "   ");
    add_coordinates(text, axis, shown_vector(axis));
  }
  const OffsetSettings& settings = reference.settings;
  add_yes_no(text, "Copy bend corners: ", settings.copy_bend_corners);
  add_plain(text, kBlockIndent);
  add(text, "Bend type for offset paths: ");
  add(text, settings.maintain_center ? "Maintain Center" : "Maintain Radius");
  newline(text);
  add_yes_no(text, "Use stock diameter ratio to determine minimum radius: ", settings.use_ratio);
  // Both minimums are listed, whichever of them the ratio setting above selects.
  for (const auto& [label, value] : {std::pair{"Minimum bend radius: ", settings.minimum_radius},
                                     std::pair{"Minimum bend ratio: ", settings.minimum_ratio}}) {
    add_plain(text, kBlockIndent);
    add(text, label);
    ROUTE_add_info_double(text, value);
    newline(text);
  }
}

void add_child_block(std::string& text, Tag path) {
  // A path that is also a parent has just had its parent block written, so a blank line separates
  // the two.
  if (ES_ROUTE_ask_path_is_master(path)) newline(text);
  const Vec3 offset = ES_ROUTE_ask_slave_path_offset(path);
  add_plain(text, kIndent);
  add(text, "Child information: ");
  newline(text);
  add_plain(text, kBlockIndent);
  add(text, "Offset vector with respect to parent: ");
  newline(text);
  add_plain(text, kValueIndent);
  add_coordinates(text, offset, shown_vector(offset));
}

// Takes its number from the caller and passes numbers on only for naming relatives, which may add
// new entries to it.
void add_path(std::string& text, Tag path, int number, PathNumbers& numbers) {
  const Tags segments = ES_ROUTE_ask_path_segments(path);
  add(text, "##31Path ");
  add_plain(text, formatted("%d", number));
  newline(text);
  newline(text);

  add_plain(text, kIndent);
  add(text, "Number of segments: ");
  add_plain(text, formatted("%d", ES_ROUTE_ask_offset_path_num_segs(path)));
  newline(text);

  add_plain(text, kIndent);
  add(text, "Segment identifiers: ");
  Labels identifiers;
  double length = 0.0;
  for (const Tag segment : segments) {
    identifiers.push_back(formatted("%u", segment));
    // The path length is the sum of the guide curve lengths: curves of 2.0 and 3.5 give 5.5, and a
    // path without segments gives 0.
    length += EVC_initialize(ES_ROUTE_ask_segment_guide_crv(segment)).length();
  }
  add_plain(text, joined(identifiers, ", "));
  PathNumbers::label_segments(path, number);
  newline(text);

  add_plain(text, kIndent);
  add(text, "Path length: ");
  ROUTE_add_info_double(text, length);
  newline(text);
  newline(text);

  // The two answers are independent, and a path in the middle of a tree gets both blocks.
  const bool is_parent = ES_ROUTE_ask_path_is_master(path);
  const bool is_child = ES_ROUTE_ask_path_is_slave(path);
  if (is_parent) add_parent_block(text, path);
  if (is_child) add_child_block(text, path);

  newline(text);
  add_plain(text, kIndent);
  add(text, kAssociativity);
  newline(text);
  add_plain(text, kIndent);
  // The underline is measured on the untranslated heading, which has 18 characters.
  ROUTE_add_info_delimiter(text, '-', static_cast<int>(std::string_view{kAssociativity}.size()));
  newline(text);
  add_plain(text, kBlockIndent);
  add(text, "##31Path ");
  add_plain(text, formatted("%d", number));
  newline(text);
  // A path in the middle of a tree names both its parent and its children.
  if (is_child) {
    add_plain(text, kReferenceIndent);
    add(text, "Parent path ");
    // A parent outside the selection gets its number, and its labels in the graphics, at this
    // point.
    add_plain(text, formatted("%d", numbers.of(ES_ROUTE_ask_slave_master_path(path))));
  }
  if (is_parent) {
    add_plain(text, kReferenceIndent);
    add(text, "Child path ");
    Labels children;
    for (const Tag child : ES_ROUTE_ask_master_slave_paths(path)) {
      children.push_back(formatted("%d", numbers.of(child)));
    }
    add_plain(text, joined(children, ", "));
  }
  newline(text);
}

}  // namespace

void list_path_information(const Tags& paths) {
  std::string text;
  ROUTE_add_info_header(text, "Offset Path Information");
  // All selected paths are numbered before the first is written, so an early path can refer to a
  // later one. If A and B are selected, A is the parent of B and B of C, then A names child 2 and
  // C becomes 3.
  PathNumbers numbers{paths};
  int number = 0;
  for (const Tag path : paths) add_path(text, path, ++number, numbers);
  listUIaddLine(text);
}
