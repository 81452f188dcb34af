// Verbs for what other commands call of Place Part: the placement with their characteristics, the
// presets they leave for it, and adding a part to the work part.
#include "console/verbs.h"
#include "host/part/files.h"
#include "host/system/text.h"
#include "parts/place/place_part.h"
#include "system/observation.h"

namespace {

using console::Words;

// TITLE VALUE pairs, up to a keyword.
CharxMap charx_of(Words& words) {
  CharxMap charx;
  // The two keywords end the pairs, so neither can serve as a title here. A title given twice
  // keeps its last value.
  while (!words.empty() && words.peek() != "collecting" && words.peek() != "automatic") {
    // The title needs a statement of its own: an assignment evaluates its right side first, so
    // reading both words in one would take the value for the title.
    const std::string title = words.text();
    charx[title] = words.text();
  }
  return charx;
}

void place_part(Words& words) {
  const CharxMap charx = charx_of(words);
  // The order is fixed: after "automatic", the word "collecting" would be left over for
  // expect_end.
  const bool collecting = words.accept("collecting");
  const bool automatic = words.accept("automatic");
  words.expect_end();
  console::run_audited([&] {
    TagSet placed;
    // A null set asks for a placement without collecting; otherwise the placed parts come back in
    // the set and are listed below.
    route_place_part(collecting ? &placed : nullptr, charx, automatic);
    if (collecting) host::notice("collected " + host::labels_of({placed.begin(), placed.end()}));
  });
}

// The texts must outlive the preset.
std::string discipline_text;
std::string specification_text;

void set_presets(Words& words) {
  // The keywords are tried first, so a discipline called charx, clear or free cannot be set by
  // this verb.
  if (words.accept("charx")) return route_place_part_set_charx(charx_of(words));
  if (words.accept("clear")) {
    return host::notice(formatted("cleared %d", route_place_part_clear_discipline()));
  }
  if (words.accept("free"))
    return host::notice(formatted("freed %d", route_place_part_free_charx()));
  // A new text may move the string's buffer, so pointers taken from it earlier no longer hold; the
  // call below hands over fresh ones.
  discipline_text = words.text();
  specification_text = words.text();
  route_place_part_set_discipline(discipline_text.c_str(), specification_text.c_str());
}

void show_presets(Words&) {
  const PlacementPresets presets = route_place_part_ask_presets();
  for (const auto& [title, value] : presets.charx) host::notice(title + " = " + value.GetString());
  // The characteristics are already listed by now; the two texts are read only while a discipline
  // is active.
  if (!presets.discipline_active) return host::notice("no discipline");
  host::notice(
      formatted("discipline %s, specification %s", presets.discipline, presets.specification));
}

void add_to_work_part(Words& words) {
  // The part is loaded before the audited run begins, so the run covers just the adding of the
  // component.
  const Tag part = PART_load(words.text());
  const std::string name = words.text();
  const CharxMap charx = charx_of(words);
  console::run_audited([&] {
    const Tag instance = route_add_component_to_work_part(part, charx, name);
    host::notice(instance ? "added " + host::labels_of({instance}) : "added nothing");
  });
}

const console::Verb kVerbs[] = {
    {"place-part", "[TITLE VALUE]... [collecting] [automatic]",
     "place a part as another command does, with its characteristics", place_part},
    {"placement-presets", "charx [TITLE VALUE]... | DISCIPLINE SPECIFICATION | clear | free",
     "leave characteristics or a discipline for the next placement", set_presets},
    {"show placement-presets", "", "list what is left for the next placement", show_presets},
    {"add-to-work-part", "FILE NAME [TITLE VALUE]...",
     "add a part to the work part at the origin, as Cut Elbow does", add_to_work_part},
};

}  // namespace
