// The highlighted objects.
#include "host/display/highlight.h"

#include <algorithm>

#include "display/screen.h"
#include "host/part/occurrences.h"
#include "host/system/objects.h"
#include "host/system/tag_table.h"

namespace {

// Hashed flat, as a command may highlight the whole model; only `show highlighted` wants order.
host::TagTable highlighted;
host::TagTable drawn_highlighted;

void add_to(host::TagTable& shown, Tag object) {
  if (shown.insert(om::read(object).tag(), 0)) host::display_changed();
}

}  // namespace

void DSS_HILT_highlight_object(Tag object) { add_to(highlighted, object); }

void DSS_HILT_unhighlight_object(Tag object) {
  const bool was_highlighted = highlighted.erase(object);
  if (drawn_highlighted.erase(object) || was_highlighted) host::display_changed();
}

void DSS_ATTN_clear_all() {
  if (highlighted.empty() && drawn_highlighted.empty()) return;
  highlighted.clear();
  drawn_highlighted.clear();
  host::display_changed();
}

void DSS_HILT_hilight_in_display(Tag object) { add_to(drawn_highlighted, object); }

void OCC_highlight_component(Tag component, bool on) {
  const Tags shown =
      OCC_is_instance(component) ? OCC_ask_part_occs_of_instance(component) : Tags{component};
  std::ranges::for_each(shown, on ? DSS_HILT_highlight_object : DSS_HILT_unhighlight_object);
}

Colour DSS_HILT_ask_pre_sel_color() { return Colour::kPreselection; }

Tags host::highlighted_objects() {
  Tags objects;
  const auto add = [&](Tag object, std::uint32_t) {
    if (om::is_alive(object)) objects.push_back(object);
  };
  highlighted.for_each(add);
  drawn_highlighted.for_each(add);
  std::ranges::sort(objects);
  const auto repeated = std::ranges::unique(objects);
  objects.erase(repeated.begin(), repeated.end());
  return objects;
}

void host::wipe_drawn_highlight(Tag object) {
  if (object == kNullTag) drawn_highlighted.clear();
  drawn_highlighted.erase(object);
}
