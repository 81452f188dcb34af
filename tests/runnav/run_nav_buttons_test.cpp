// The run navigator's table of buttons: registered once, whichever application comes first, and
// offered in all of them. Only the two that the run's menu launches have no command of their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "lumvar/run_nav.h"
#include "ui/menubar.h"

namespace {

std::vector<const host::Button*> run_navigator_buttons() {
  std::vector<const host::Button*> found;
  for (const auto& [id, button] : host::buttons()) {
    if (button.record.source_file == "ui_run_nav") found.push_back(&button);
  }
  return found;
}

}  // namespace

TEST(RunNavButtons, TwentySevenWithoutTheExportEachInEveryApplication) {
  RUN_NAV_register_buttons();
  RUN_NAV_register_buttons();
  const auto buttons = run_navigator_buttons();
  ASSERT_EQ(buttons.size(), 27u);
  EXPECT_EQ(MB_ask_button_by_name("KX_RUN_NAV_EXPORT_ZEQXML"), kNoButton);
  for (const host::Button* button : buttons) {
    SCOPED_TRACE(button->record.name);
    EXPECT_TRUE(button->applications.empty());
    EXPECT_TRUE(button->visibility_states.empty());
    const bool launched_by_menu = button->record.name == "KX_RUN_NAV_DETECT_SPOOLS" ||
                                  button->record.name == "KX_RUN_NAV_ASSIGN_FLOW";
    EXPECT_EQ(button->record.entry == nullptr, launched_by_menu);
  }
}
