// A wizard's page on the screen: the page's items in the wizard's frame, its step list and its
// four buttons.
#pragma once

#include <string_view>

#include "host/ui/wizard.h"
#include "ui/dialog_window.h"

namespace host {

class WizardWindow : public DialogWindow {
 public:
  WizardWindow(WizardDialog& wizard, Dialog& page) : DialogWindow{page}, wizard_{wizard} {}

  WizardResponse show();

  std::vector<std::string> describe() const override;
  void navigate(NavButton button) override;  // Back and Cancel
  void close_window() override;              // as Cancel
  void press(WizardButton button);
  // A step of the list, by its name or by "@" and its number from 1.
  void pick_step(std::string_view step);
  // Ends the page with the response, whatever the page's loop would have said.
  void end_with(WizardResponse response);

 private:
  bool is_sensitive(WizardButton button) const;
  std::string why_greyed(WizardButton button) const;

  WizardDialog& wizard_;
  std::optional<WizardResponse> ending_;
};

WizardWindow& top_wizard();  // a Refusal when something else is on top

}  // namespace host
