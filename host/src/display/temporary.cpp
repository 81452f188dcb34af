// The temporary display, kept as the numbers of each drawing. A drawing is spelt out as a line of
// text only when somebody looks, since a preview or a report may draw many thousands of them.
#include "host/display/temporary.h"

#include <vector>

#include "display/screen.h"
#include "geometry/facets.h"
#include "host/system/text.h"
#include "system/observation.h"

using host::text_of;

namespace {

enum class Shape { kText, kMarker, kAxes, kLine, kArrow, kCurvedArrow };

struct Drawing {
  TempLabel label;
  Shape shape;
  // Where it stands, then what its shape needs: the line's far end, an arrow's direction, the
  // axes' x and z.
  Vec3 at;
  Vec3 first;
  Vec3 second;
  std::string text;  // of a text, or the label of axes
};

std::vector<Drawing> drawings;
int labels_given = 0;
TempLabel current_label = TempLabel::kNone;

void draw(Shape shape, const Vec3& at, const Vec3& first = {}, const Vec3& second = {},
          std::string_view text = {}) {
  drawings.push_back({current_label, shape, at, first, second, std::string{text}});
}

std::string described(const Drawing& drawing) {
  switch (drawing.shape) {
    case Shape::kText:
      return formatted("text %s at %s", host::in_quotes(drawing.text), text_of(drawing.at));
    case Shape::kMarker:
      return "marker at " + text_of(drawing.at);
    case Shape::kAxes:
      return formatted("axes %s at %s x %s z %s", host::in_quotes(drawing.text),
                       text_of(drawing.at), text_of(drawing.first), text_of(drawing.second));
    case Shape::kLine:
      return formatted("line %s - %s", text_of(drawing.at), text_of(drawing.first));
    case Shape::kArrow:
      return formatted("arrow at %s along %s", text_of(drawing.at), text_of(drawing.first));
    case Shape::kCurvedArrow:
      return formatted("curved arrow at %s about %s", text_of(drawing.at), text_of(drawing.first));
  }
  return {};
}

}  // namespace

TempLabel DSS_TEMP_new_label() { return current_label = TempLabel{++labels_given}; }

void DSS_TEMP_delete_by_label(TempLabel label) {
  std::erase_if(drawings, [label](const Drawing& drawing) { return drawing.label == label; });
  if (label == current_label) current_label = TempLabel::kNone;
}

void DSS_TEMP_erase_temp_display() { drawings.clear(); }

void DSS_TEMP_display_text(const Vec3& position, std::string_view text, double /*size*/) {
  draw(Shape::kText, position, {}, {}, text);
}

void DSS_TEMP_display_marker(const Vec3& position) { draw(Shape::kMarker, position); }

void DSS_TEMP_display_csys(const Transform& frame, std::string_view label) {
  draw(Shape::kAxes, frame.origin, frame.axes.x, frame.axes.z, label);
}

void DSS_TEMP_display_line(const Vec3& from, const Vec3& to) { draw(Shape::kLine, from, to); }

void DSS_TEMP_display_coneheads(const Vec3& position, const Vec3& direction,
                                const ConeheadSizes& /*sizes*/) {
  DSS_TEMP_display_simple_conehead(position, direction);
}

void DSS_TEMP_display_simple_conehead(const Vec3& position, const Vec3& direction) {
  draw(Shape::kArrow, position, unit(direction));
}

void draw_angular_cone_head(const Vec3& centre, const Vec3& from, const Vec3& towards,
                            double /*radius*/, Colour /*colour*/) {
  draw(Shape::kCurvedArrow, centre, unit(cross(from, towards)));
}

std::vector<std::string> host::temporary_drawings() {
  std::vector<std::string> lines;
  lines.reserve(drawings.size());
  for (const Drawing& drawing : drawings) lines.push_back(described(drawing));
  return lines;
}
