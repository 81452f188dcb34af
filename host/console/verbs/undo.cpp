// Verbs of the undo button and its list.
#include "host/undo/undo.h"

#include "console/verbs.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/store.h"
#include "undo/marks.h"

namespace console {
namespace {

// Both checks come before the press, so a refusal from either leaves the undo marks untouched. The
// lock is tested first: a locked button with no target reports the lock.
void press_undo(Words&) {
  if (!undo_is_unlocked()) throw host::Refusal{"the undo button is locked"};
  if (host::undo_button_target() == kNoMark) throw host::Refusal{"there is nothing to undo"};
  // A press that fails is turned into the same Refusal as the checks above, with the error code's
  // translated text as its message.
  if (const ErrorCode error = host::press_undo_button(); error != ErrorCode::kOk) {
    throw host::Refusal{ERROR_decode_translated(error)};
  }
}

void show_undo(Words&) {
  std::vector<std::string> lines;
  for (const host::Mark& mark : host::undo_marks()) {
    // The parentheses are needed because + binds tighter than ?:. A mark that is both hidden and
    // important gets its quoted name, then " hidden important".
    lines.push_back(host::in_quotes(mark.name) +
                    (mark.visibility == MarkVisibility::kHidden ? " hidden" : "") +
                    (mark.important ? " important" : ""));
  }
  // A lock does not stop the listing; it adds a last line, which stands alone when there are no
  // marks.
  if (!undo_is_unlocked()) lines.emplace_back("the undo button is locked");
  print_all(lines);
}

const Verb kVerbs[] = {
    {"undo", "", "press the undo button", press_undo},
    {"mark", "NAME", "set a visible undo mark, as a command of the host would",
     [](Words& words) { UNDO_KX_set_mark(MarkVisibility::kVisible, words.text()); }},
    {"show undo", "",
     "list the undo marks, oldest first; the undo button goes back to the latest mark that is "
     "not hidden, or is important: a hidden mark is a command's own inner step",
     show_undo},
    {"show object-count", "",
     "count the live objects of the session, those that it does not show, such as a dialog's "
     "tree rows, among them",
     [](Words&) { host::notice(formatted("%zu objects", host::all_objects().size())); }},
};

}  // namespace
}  // namespace console
