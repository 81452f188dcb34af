// Verbs of the context menu of the preselected objects.
#include <algorithm>

#include "console/verbs.h"
#include "host/system/text.h"
#include "host/ui/persistent_selection.h"
#include "ui/context_operations.h"
#include "ui/menubar.h"

namespace console {
namespace {

// There is no default case, so a compiler that warns about unhandled enumerators can point here
// when a class is added. Until it has a case, such a class prints as "?".
const char* word_for(ObjectClass object_class) {
  using enum ObjectClass;
  // clang-format off
  switch (object_class) {
    case kMethodicObject: return "MethodicObject";
    case kLine: return "Line";
    case kArc: return "Arc";
    case kBCurve: return "BCurve";
    case kPoint: return "Point";
    case kFeatureRecord: return "FeatureRecord";
    case kBody: return "Body";
    case kPartOccurrence: return "PartOccurrence";
    case kControlPoint: return "ControlPoint";
    case kSplicePoint: return "SplicePoint";
    case kPort: return "Port";
  }
  // clang-format on
  return "?";
}

// A kind that is neither kEdit nor kDelete reads as "information", so a new kind needs a branch of
// its own here.
const char* word_for(GS_button_registration::Kind kind) {
  using enum GS_button_registration::Kind;
  return kind == kEdit ? "edit" : kind == kDelete ? "delete" : "information";
}

// The button's id, which need not be known to the menus, and what differs from the defaults.
std::string describe(ButtonId button, const host::ContextOperation::Use& use) {
  const GS_button_registration& registration = use.registration;
  // An edit button 7 for lines and arcs that is on the toolbar and used twice, with nothing else
  // set, gives "7: edit Line Arc, 2 times".
  std::string line = std::to_string(button) + ": " + word_for(registration.kind);
  for (const ObjectClass each : registration.classes) line += std::string{" "} + word_for(each);
  if (registration.applies_to) line += ", tested";
  if (registration.for_several) line += ", several";
  if (registration.is_default) line += ", default";
  // This flag is reported when it is false, unlike the others, because being on the toolbar is the
  // default.
  if (!registration.on_toolbar) line += ", not on toolbar";
  if (registration.build_sub_menu) line += ", sub-menu";
  if (use.times > 1) line += formatted(", %d times", use.times);
  return line;
}

void show_operations(Words& words) {
  std::vector<std::string> lines;
  // A button with several uses gives several lines that start with the same id.
  for (const auto& [button, uses] : host::context_operations()) {
    for (const auto& use : uses) lines.push_back(describe(button, use));
  }
  print_matching(lines, words);
}

// The menu is built anew from the persistent selection at each call, so show_menu() and choose()
// follow what is preselected at that moment.
std::vector<host::ContextMenuItem> open_menu() {
  return host::context_menu(SEL_PSCM_ask_tags_in_persistent_list());
}

void show_menu(Words& words) {
  std::vector<std::string> lines;
  // The mark is part of the line that print_matching() searches, so "show context-menu greyed"
  // lists the greyed operations.
  for (const auto& item : open_menu()) lines.push_back(item.label + (item.greyed ? " greyed" : ""));
  print_matching(lines, words);
}

void choose(Words& words) {
  const std::string label = words.text();
  // A label with blanks needs quotes. Without them its second word is found here, before the
  // operation runs and perhaps opens a dialog.
  words.expect_end();
  // The vector is kept in a local because `item` points into it until the button is pressed.
  // Calling open_menu() twice would give iterators of two different vectors.
  const auto menu = open_menu();
  // The whole label must match, and the first of several equal labels is taken.
  const auto item = std::ranges::find(menu, label, &host::ContextMenuItem::label);
  if (item == menu.end()) throw host::Refusal{host::in_quotes(label) + " is not in the menu"};
  if (item->greyed) throw host::Refusal{host::in_quotes(label) + " is greyed"};
  run_audited([&] { host::press(host::buttons().at(item->button)); });
}

const Verb kVerbs[] = {
    {"show context-operations", "[TEXT...]",
     "list the registered object-context operations, each case of one on a line, or those that "
     "hold a TEXT",
     show_operations},
    {"show context-menu", "[TEXT...]",
     "list the operations for the preselected objects, or those that hold a TEXT", show_menu},
    {"context-menu", "LABEL", "choose an operation for the preselected objects", choose},
};

}  // namespace
}  // namespace console
