// Verbs of the graphics window: picking, clicking, dragging, and the persistent selection.
#include "console/fixtures.h"
#include "host/ui/persistent_selection.h"
#include "ui/picking.h"

namespace console {
namespace {

using host::PickMethod;
using host::Pointing;
using host::Refusal;

// Looks the selection up again at each call, so one_by_one, which calls it once for each object,
// acts on whatever dialog is on top by then. A finished dialog is treated like one without a
// selection, and both end in the Refusal, so callers can use the reference without a check.
GraphicsSelection& active_selection() {
  host::Interaction& dialog = host::top_interaction();
  GraphicsSelection* selection = dialog.is_finished() ? nullptr : dialog.selection();
  if (!selection) throw Refusal{"the dialog takes nothing from the graphics window"};
  return *selection;
}

Pointing take_pointing(Words& words) {
  // Without "at" the position keeps the default that Pointing gives it.
  Pointing at{words.object()};
  if (words.accept("at")) at.position = vec3(words);
  return at;
}

// Reads at least one pointing, so an empty line fails in words.object() rather than giving an
// empty list. "A at 1 2 3 B" gives two: A with the position (1, 2, 3), and B without one.
std::vector<Pointing> take_pointings(Words& words) {
  std::vector<Pointing> all;
  all.reserve(words.left());  // at most one for each word
  all.push_back(take_pointing(words));
  while (!words.empty()) all.push_back(take_pointing(words));
  return all;
}

template <auto action, PickMethod method>
void one_by_one(Words& words) {
  // The whole line is read before the first action runs, so a wrong name at its end leaves the
  // selection untouched. An action that throws halfway leaves the objects before it done.
  for (const Pointing& at : take_pointings(words)) action(active_selection(), at, method);
}

template <auto action>
void at_position(Words& words) {
  const Vec3 position = vec3(words);
  // Checked before the action, so that a surplus word is reported without anything having been
  // clicked or moved.
  words.expect_end();
  action(active_selection(), position);
}

// Collects the stops in the order they are written: "A to 0 0 0 to 5 0 0" passes the two stops (0,
// 0, 0) and (5, 0, 0) in one drag.
void drag(Words& words) {
  const Pointing from = take_pointing(words);
  std::vector<Vec3> stops;
  while (words.accept("to")) stops.push_back(vec3(words));
  // Stands before expect_end, so "drag A 1 2 3", which lacks the "to", gets this hint and not a
  // complaint about surplus words.
  if (stops.empty()) throw host::Mistake{"say where to drag: to X Y Z"};
  words.expect_end();
  host::drag(active_selection(), from, stops);
}

template <bool selectable>
void preselect(Words& words) {
  // A preselection is made before a button is pressed, so an open dialog is ruled out before the
  // words are read.
  expect_no_dialog();
  host::preselect(take_pointings(words), selectable);
}

void deselect(Words& words) {
  expect_no_dialog();
  if (words.empty()) PSCM_remove_all_objects();
  // What is deselected is the tag that host::as_shown returns for the object, not necessarily the
  // one that was named.
  for (const Tag object : words.objects()) PSCM_tag_deselected(host::as_shown(object));
}

// The marks add up in a fixed order: a default entry "OK" that is not available becomes "OK
// (default) (greyed)".
std::string describe(const GraphicsMenuEntry& entry) {
  std::string text = entry.label;
  if (entry.is_default) text += " (default)";
  if (!entry.available) text += " (greyed)";
  return text;
}

// Without a label it shows the menu, with one it chooses that entry.
void right_click(Words& words) {
  GraphicsSelection& selection = active_selection();
  // A dialog that has trees but no menu here gets a pointer to the tree verbs. One with neither
  // goes on, and is answered from host::right_click_menu.
  if (!selection.menu && !host::top_interaction().trees().empty()) {
    throw host::Refusal{
        "the dialog has no menu in the graphics window; its tree's menu is \"tree background\", "
        "or \"tree menu ROW\" on a row"};
  }
  if (words.empty()) {
    std::vector<std::string> entries;
    for (const GraphicsMenuEntry& entry : host::right_click_menu(selection)) {
      entries.push_back(describe(entry));
    }
    // The parentheses matter: the condition covers both texts, so an empty menu reads "menu: none"
    // and not a bare "menu: ".
    host::notice(entries.empty() ? "menu: none" : "menu: " + joined(entries, ", "));
    return;
  }
  // The label and the end of the line are read before the menu is touched, so a surplus word
  // chooses nothing.
  const std::string label = words.text();
  words.expect_end();
  host::right_click(selection, label).choose();
}

void show_selection(Words&) {
  const SEL_list_s& list =
      host::open_interactions().empty() ? SEL_ask_persistent_list() : active_selection().list;
  host::notice(list.empty() ? "none" : host::labels_of(list.tags()));
}

const Verb kVerbs[] = {
    {"pick", "OBJECT [at X Y Z]...",
     "pick objects for the dialog, one after another, each at its middle unless at X Y Z follows",
     one_by_one<host::pick, PickMethod::kCursor>},
    {"pick by-name", "OBJECT...", "pick objects for the dialog by name, without the cursor",
     one_by_one<host::pick, PickMethod::kByName>},
    {"pick together", "OBJECT...", "pick objects at once, with a rectangle",
     [](Words& words) { host::pick_together(active_selection(), words.objects()); }},
    {"pick all", "", "pick all of the work part that the dialog takes",
     [](Words&) { host::pick_all(active_selection()); }},
    {"unpick", "OBJECT...", "take objects out of the dialog's selection",
     one_by_one<host::unpick, PickMethod::kCursor>},
    {"unpick by-name", "OBJECT...", "take objects out of the dialog's selection by name",
     one_by_one<host::unpick, PickMethod::kByName>},
    {"unpick all", "", "empty the dialog's selection",
     [](Words&) { host::unpick_all(active_selection()); }},
    {"click", "X Y Z", "click where there is no object", at_position<host::click>},
    {"pick twice", "OBJECT [at X Y Z]", "double-click an object, at its middle unless at follows",
     [](Words& words) { host::double_click(active_selection(), take_pointing(words)); }},
    {"right-click", "[LABEL]",
     "open the graphics window's menu, as MB3 (the right button) does, or choose its entry",
     right_click},
    {"cursor", "X Y Z", "move the cursor", at_position<host::move_cursor>},
    {"hover", "OBJECT [at X Y Z]", "rest the cursor on an object, at its middle unless at follows",
     [](Words& words) { host::hover(active_selection(), take_pointing(words)); }},
    {"drag", "OBJECT [at X Y Z] to X Y Z [to X Y Z]...", "drag an object", drag},
    {"preselect", "OBJECT [at X Y Z]...", "select objects before pressing a button",
     preselect<true>},
    {"preselect listed", "OBJECT...",
     "select entries that only a navigator can select, before pressing a button", preselect<false>},
    {"deselect", "[OBJECT...]", "take objects, or all, out of the preselection", deselect},
    {"show selection", "", "list what the dialog has selected, or else the preselection",
     show_selection},
};

}  // namespace
}  // namespace console
