// Adoption: the conversion is another library's, but the user is warned here.
#include "framework/shell/commands/adoption.h"

#include "host/ui/block_commands.h"
#include "host/ui/messages.h"

namespace {

constexpr Response kYes{1};
constexpr Response kNo{2};

KXS::UString warning_text(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, "Routing:AdoptionToDRAVOWarning");
}

}  // namespace

bool UI_ROUTE_confirm_adoption_to_dravo() {
  static const KXS::UString title = warning_text("AdoptionStartWarning", "Advance to Pellivane");
  static const std::vector<KXS::UString> lines{
      warning_text("AdoptionWarningMessage1", "Runs will be removed from the part."),
      warning_text("AdoptionWarningMessage2", "Do you want to continue?")};
  static const KXS::UString yes = warning_text("AdoptionStartYesText", "Yes");
  static const KXS::UString no = warning_text("AdoptionStartNoText", "No");
  return mtWarningDialog(title, lines, {{yes, kYes}, {no, kNo}}) == kYes;
}

void adopt_to_next_gen() {
  if (UI_ROUTE_confirm_adoption_to_dravo()) UIFW_create_command("KXS::RoutingUI::AdoptionToDRAVO");
}
