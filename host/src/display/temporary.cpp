// The temporary display, kept as one line of text for each drawing. A text drawn over an object is
// spelt out only when somebody looks, since a report may draw one on each of many thousands.
#include "host/display/temporary.h"

#include <optional>
#include <vector>

#include "display/screen.h"
#include "geometry/facets.h"
#include "host/system/text.h"
#include "system/observation.h"

using host::text_of;

namespace {

struct Drawing {
  TempLabel label;
  std::string description;
  std::optional<Vec3> text_position;  // of a text, whose description is the text alone
};

std::vector<Drawing> drawings;
int labels_given = 0;
TempLabel current_label = TempLabel::kNone;

void draw(std::string description) { drawings.push_back({current_label, std::move(description)}); }

}  // namespace

TempLabel DSS_TEMP_new_label() { return current_label = TempLabel{++labels_given}; }

void DSS_TEMP_delete_by_label(TempLabel label) {
  std::erase_if(drawings, [label](const Drawing& drawing) { return drawing.label == label; });
  if (label == current_label) current_label = TempLabel::kNone;
}

void DSS_TEMP_erase_temp_display() { drawings.clear(); }

void DSS_TEMP_display_text(const Vec3& position, std::string_view text, double /*size*/) {
  drawings.push_back({current_label, std::string{text}, position});
}

void DSS_TEMP_display_marker(const Vec3& position) { draw("marker at " + text_of(position)); }

void DSS_TEMP_display_csys(const Transform& frame, std::string_view label) {
  draw(formatted("axes %s at %s x %s z %s", host::in_quotes(label), text_of(frame.origin),
                 text_of(frame.axes.x), text_of(frame.axes.z)));
}

void DSS_TEMP_display_line(const Vec3& from, const Vec3& to) {
  draw(formatted("line %s - %s", text_of(from), text_of(to)));
}

void DSS_TEMP_display_coneheads(const Vec3& position, const Vec3& direction,
                                const ConeheadSizes& /*sizes*/) {
  DSS_TEMP_display_simple_conehead(position, direction);
}

void DSS_TEMP_display_simple_conehead(const Vec3& position, const Vec3& direction) {
  draw(formatted("arrow at %s along %s", text_of(position), text_of(unit(direction))));
}

void draw_angular_cone_head(const Vec3& centre, const Vec3& from, const Vec3& towards,
                            double /*radius*/, Colour /*colour*/) {
  draw(formatted("curved arrow at %s about %s", text_of(centre),
                 text_of(unit(cross(from, towards)))));
}

std::vector<std::string> host::temporary_drawings() {
  std::vector<std::string> lines;
  for (const Drawing& drawing : drawings) {
    lines.push_back(drawing.text_position
                        ? formatted("text %s at %s", host::in_quotes(drawing.description),
                                    text_of(*drawing.text_position))
                        : drawing.description);
  }
  return lines;
}
