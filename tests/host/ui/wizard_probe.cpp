// A wizard of three steps, for the wizards' own scenario: each page's response is printed, and
// the loop goes where it asks.
#include "console/verbs.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/wizard.h"

namespace {

// One WizardDialog serves all three pages, and the values behind the pages' items are members, so
// they outlast a single page and can be printed after the loop. run shows a step through
// show_step, which builds the page, and the response decides the step that follows.
struct Sampler {
  WizardDialog wizard;
  int color = 1;
  std::string name = "W1";
  bool grey_next = false;

  Dialog first_page() {
    return {.title = "Sampler: Name",
            .cue = "Name it",
            .items = {item::group("Properties", 2), item::label("Name"), item::text("", name),
                      item::label("Display Color"), item::color("", color), item::group_end(),
                      item::toggle("Grey Next", grey_next), item::button("Done")}};
  }

  // The Again button ends the page through this reference, so page must be the very object on
  // show, not a copy. Its response counts steps from one: 2 becomes step 1 in run, which is this
  // same page.
  Dialog second_page(Dialog& page) {
    return {.items = {item::button("Again", [&] { WIZ_end_page(page, WIZ_step_response(2)); }),
                      item::button("Ask", [] {
                        bool sure = false;
                        Dialog nested{.title = "Nested", .items = {item::toggle("Sure", sure)}};
                        listUIfprintf("nested %d, sure %d", mtDialogExtended(nested), sure);
                      })}};
  }

  Dialog summary_page() { return {.title = "Sampler: Summary", .items = {item::label(name)}}; }

  WizardResponse show_step(int step) {
    WIZ_set_current_step(wizard, step);
    WIZ_set_first_page(wizard, step == 0);
    // Tested before the page is built and shown, so a change of Grey Next counts from the page
    // after it.
    if (grey_next) {
      WIZ_add_post_constructor(
          wizard, [this] { WIZ_change_button_sensitivity(wizard, WizardButton::kNext, false); });
    }
    wizard.title = "Sampler: More";
    // Declared before it is filled, because second_page keeps a reference to it for its button.
    // The object stays in place until WIZ_dialog has returned.
    Dialog page;
    page = step == 0 ? first_page() : step == 1 ? second_page(page) : summary_page();
    return WIZ_dialog(wizard, page);
  }

  void run() {
    WIZ_init_dialog(wizard, "sampler.bmp");
    WIZ_init_steps(wizard, {{"Name", "name.bmp", true},
                            {"##13More", "more.bmp", false},
                            {"Summary", "summary.bmp", true}});
    WIZ_change_window_size(wizard, 120, 15);
    int step = 0;
    for (;;) {
      const WizardResponse response = show_step(step);
      listUIfprintf("page %d: %d", step + 1, static_cast<int>(response));
      if (const auto picked = WIZ_ask_step_of_response(response)) {
        step = *picked - 1;
      } else if (response == WizardResponse::kNext && step < 2) {
        ++step;
      } else if (response == WizardResponse::kBack && step > 0) {
        --step;
      } else if (!WIZ_ask_item_of_response(response)) {
        // A response that names an item skips this and shows the same step again; what no branch
        // takes ends the run.
        break;
      }
    }
    listUIfprintf("name %s, color %d", name.c_str(), color);
  }
};

const console::Verb kVerbs[] = {
    {"wizard-sampler", "", "run a wizard of three steps",
     [](console::Words& words) {
       words.expect_end();
       Sampler{}.run();
     }},
};

}  // namespace
