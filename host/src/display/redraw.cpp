// Redrawing. There is no window, so the stand-in keeps count of what would have been drawn.
#include "host/display/redraw.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "display/screen.h"
#include "host/display/temporary.h"
#include "host/part/layers.h"
#include "host/part/occurrences.h"
#include "host/system/objects.h"
#include "system/observation.h"

namespace {

// A flag for each tag, as tags are dense and a change of preferences redraws every port of the
// model: the ports of a part, made one after another, share a word.
std::vector<bool> redrawn;
int repaints = 0;
int open_series = 0;
bool suppressed = false;
bool repaint_due = false;

const host::Balance kSeries{"display series", [] { return open_series; }};
const host::Balance kSuppression{"display suppression", [] { return suppressed ? 1 : 0; }};

void repaint_if_due() {
  if (open_series == 0 && !suppressed) DSS_update_ws_immediate();
}

}  // namespace

void host::display_changed() {
  repaint_due = true;
  repaint_if_due();
}

Tags host::take_redrawn_objects() {
  Tags taken;
  for (std::size_t tag = 0; tag < redrawn.size(); ++tag) {
    if (redrawn[tag] && om::is_alive(static_cast<Tag>(tag))) taken.push_back(static_cast<Tag>(tag));
  }
  redrawn.clear();
  return taken;
}

int host::take_repaint_count() { return std::exchange(repaints, 0); }

void DSS_ATTR_begin_series_of_changes() { ++open_series; }

void DSS_ATTR_end_series_of_changes() {
  --open_series;
  repaint_if_due();
}

void DSS_REGEN_regen_object(Tag object) {
  if (object == kNullTag) return;
  if (object >= redrawn.size()) {
    redrawn.resize(std::max<std::size_t>(object + 1, 2 * redrawn.size()));
  }
  redrawn[object] = true;
  host::wipe_drawn_highlight(object);
  host::display_changed();
}

void DSS_REGEN_regen_objects_in_set(std::span<const Tag> objects) {
  const DisplaySeries series;
  std::ranges::for_each(objects, DSS_REGEN_regen_object);
}

void OCC_redraw_instance(Tag instance) {
  DSS_REGEN_regen_objects_in_set(OCC_ask_part_occs_of_instance(instance));
}

void OCC_redraw_part_occurrence(Tag part_occ) { DSS_REGEN_regen_object(part_occ); }

void DSS_REFRSH_refresh_display() {
  host::wipe_drawn_highlight(kNullTag);
  DSS_TEMP_erase_temp_display();
  host::display_changed();
}

void DSS_update_ws_immediate() {
  if (std::exchange(repaint_due, false)) ++repaints;
}

void KXS::Display::StateApi::SetUnsuppressedState(DisplayState state) {
  suppressed = state == DisplayState::kSuppressed;
  repaint_if_due();
}

void host::set_blanked(Tag object, bool blanked) {
  ES_write_blank_status(object, blanked);
  DSS_REGEN_regen_object(object);
}

namespace {

// An occurrence blanked on its own is told of; the display manager tells of its sets itself.
void blank_alone(Tag object, bool blanked) {
  const bool changed = ES_is_blanked(object) != blanked;
  host::set_blanked(object, blanked);
  if (changed && OCC_is_part_occurrence(object)) {
    OCC_tell_dspy_status(object, OccDisplayStatus::kBlankChanged);
  }
}

}  // namespace

void gt314(Tag object) { blank_alone(object, true); }
void gt315s(Tag object) { blank_alone(object, false); }
