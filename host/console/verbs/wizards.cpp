// Verbs that work the wizard on top: its Next and Finish buttons and its step list. Back and
// Cancel are those of every dialog.
#include "console/verbs.h"
#include "ui/wizard_window.h"

namespace console {
namespace {

template <WizardButton button>
void press(Words& words) {
  words.expect_end();
  host::top_wizard().press(button);
}

const Verb kVerbs[] = {
    {"next", "", "press a wizard's Next", press<WizardButton::kNext>},
    {"finish", "", "press a wizard's Finish", press<WizardButton::kFinish>},
    {"step", "STEP", "pick a step in a wizard's step list, by its name or @ and its number",
     [](Words& words) {
       const std::string step = words.text();
       words.expect_end();
       host::top_wizard().pick_step(step);
     }},
};

}  // namespace
}  // namespace console
