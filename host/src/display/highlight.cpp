// The highlighted objects.
#include "host/display/highlight.h"

#include <algorithm>
#include <iterator>

#include "display/screen.h"
#include "host/part/occurrences.h"
#include "host/system/objects.h"

namespace {

TagSet highlighted;
TagSet drawn_highlighted;

}  // namespace

void DSS_HILT_highlight_object(Tag object) {
  if (highlighted.insert(om::read(object).tag()).second) host::display_changed();
}

void DSS_HILT_unhighlight_object(Tag object) {
  if (highlighted.erase(object) + drawn_highlighted.erase(object) > 0) host::display_changed();
}

void DSS_ATTN_clear_all() {
  if (highlighted.empty() && drawn_highlighted.empty()) return;
  highlighted.clear();
  drawn_highlighted.clear();
  host::display_changed();
}

void DSS_HILT_hilight_in_display(Tag object) {
  if (drawn_highlighted.insert(om::read(object).tag()).second) host::display_changed();
}

void OCC_highlight_component(Tag component, bool on) {
  const Tags shown =
      OCC_is_instance(component) ? OCC_ask_part_occs_of_instance(component) : Tags{component};
  std::ranges::for_each(shown, on ? DSS_HILT_highlight_object : DSS_HILT_unhighlight_object);
}

Colour DSS_HILT_ask_pre_sel_color() { return Colour::kPreselection; }

Tags host::highlighted_objects() {
  Tags objects;
  std::ranges::set_union(highlighted, drawn_highlighted, std::back_inserter(objects));
  std::erase_if(objects, [](Tag object) { return !om::is_alive(object); });
  return objects;
}

void host::wipe_drawn_highlight(Tag object) {
  if (object == kNullTag) drawn_highlighted.clear();
  drawn_highlighted.erase(object);
}
