// Verbs that work the dialog or message box on top.
#include "console/verbs.h"
#include "ui/dialog_window.h"

namespace console {
namespace {

using host::top_interaction;

// The button is a template argument, so each instance has the plain signature that Verb::perform
// takes and can stand in the table without a lambda.
template <NavButton button>
void navigate(Words&) {
  top_interaction().navigate(button);
}

const Verb kVerbs[] = {
    {"ok", "", "press OK", navigate<NavButton::kOk>},
    {"apply", "", "press Apply", navigate<NavButton::kApply>},
    {"back", "", "press Back", navigate<NavButton::kBack>},
    {"cancel", "", "press Cancel", navigate<NavButton::kCancel>},
    {"close", "", "close the dialog's window", [](Words&) { top_interaction().close_window(); }},
    {"push", "BUTTON", "push a button, or turn to a page",
     [](Words& words) {
       const std::string button = words.text();
       // This must come before push(), which may open a dialog, so that a stray word stops the
       // verb while nothing has happened yet.
       words.expect_end();
       top_interaction().push(button);
     }},
    {"set", "ITEM [VALUE...]",
     "change an item of the dialog; ITEM is its label, or @ and its index",
     [](Words& words) {
       // The item is read in a statement of its own because C++ does not fix the order in which
       // arguments are evaluated. Within one call, rest() could take the label too.
       const std::string item = words.text();
       top_interaction().set(item, words.rest());
     }},
    {"double-click", "LIST LINE", "double-click a line of a list",
     [](Words& words) {
       // Read first for the same reason: with two text() calls in one argument list, list and line
       // could be swapped.
       const std::string list = words.text();
       host::top_dialog().double_click(list, words.text());
     }},
    {"slide", "SCALE VALUE", "drag a slider without letting go",
     [](Words& words) {
       // As with the list above, the scale must be taken before its value.
       const std::string scale = words.text();
       host::top_dialog().slide(scale, words.text());
     }},
    {"resume", "", "come back to the dialog after changing preferences",
     [](Words&) {
       // The callback is copied out of the dialog before it runs, so it stays alive even if it
       // closes that dialog. A dialog without one makes the verb do nothing.
       if (const auto callback = host::top_dialog().dialog().on_resume) callback();
     }},
    {"middle-click", "", "take the dialog's default action",
     [](Words&) { host::top_dialog().push_default_action(); }},
    {"show dialog", "[TEXT...]", "list the items of the dialog, or those that hold a TEXT",
     [](Words& words) { print_matching(top_interaction().describe(), words); }},
};

}  // namespace
}  // namespace console
