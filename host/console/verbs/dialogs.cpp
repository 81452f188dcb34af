// Verbs that work the dialog or message box on top.
#include "console/verbs.h"

namespace console {
namespace {

using host::Navigation;
using host::top_interaction;

template <Navigation button>
void navigate(Words&) {
  top_interaction().navigate(button);
}

const Verb kVerbs[] = {
    {"ok", "", "press OK", navigate<Navigation::kOk>},
    {"apply", "", "press Apply", navigate<Navigation::kApply>},
    {"back", "", "press Back", navigate<Navigation::kBack>},
    {"cancel", "", "press Cancel", navigate<Navigation::kCancel>},
    {"close", "", "close the dialog's window", [](Words&) { top_interaction().close_window(); }},
    {"push", "BUTTON", "push a button of the dialog or message box",
     [](Words& words) {
       const std::string button = words.text();
       words.expect_end();
       top_interaction().push(button);
     }},
    {"set", "ITEM [VALUE...]",
     "change an item of the dialog; ITEM is its label, or @ and its index",
     [](Words& words) {
       const std::string item = words.text();
       top_interaction().set(item, words.rest());
     }},
    {"show dialog", "", "list the items of the dialog",
     [](Words&) { print_all(top_interaction().describe()); }},
};

}  // namespace
}  // namespace console
