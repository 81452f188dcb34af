// Adoption: the conversion is another library's, but the user is warned here.
#include "framework/shell/adoption.h"

#include "framework/services/companions.h"
#include "framework/services/preselection.h"
#include "host/part/occurrences.h"
#include "host/routing/route_objects.h"
#include "host/siblings/mechanical_services.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"

namespace {

// The confirmation compares the dialog's answer with kYes alone, so every other response counts as
// a refusal.
constexpr Response kYes{1};
constexpr Response kNo{2};

KXS::UString warning_text(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, "Routing:AdoptionToDRAVOWarning");
}

}  // namespace

// The count is tested first, so front() is reached only with exactly one selected object. A null
// part ends the test before the adoption service is asked.
bool can_adopt_preselection(const Button&) {
  if (SEL_PSCM_ask_persistent_count() != 1) return false;
  const Tag part = UI_ROUTE_ask_part_of_occurrence(SEL_PSCM_ask_tags_in_persistent_list().front());
  return part != kNullTag &&
         sibling<KXS::Routing::Mechanical::ServiceFactory>().GetAdoptionService().CanAdopt(part);
}

// Both conditions must hold: the object has a counterpart in the work part, and it is one of the
// two kinds of occurrence.
bool is_adoptable(Tag object) {
  return ROUTE_ask_object_in_work(object) != kNullTag &&
         (OCC_is_occ_part(object) || OCC_is_part_occurrence(object));
}

// The texts are static, so they are localized on the first call and reused by later ones.
bool UI_ROUTE_confirm_adoption_to_dravo() {
  static const KXS::UString title = warning_text("AdoptionStartWarning", "Advance to Pellivane");
  static const std::vector<KXS::UString> lines{
      warning_text("AdoptionWarningMessage1", "Runs will be removed from the part."),
      warning_text("AdoptionWarningMessage2", "Do you want to continue?")};
  static const KXS::UString yes = warning_text("AdoptionStartYesText", "Yes");
  static const KXS::UString no = warning_text("AdoptionStartNoText", "No");
  return mtWarningDialog(title, lines, {{yes, kYes}, {no, kNo}}) == kYes;
}

// The command is created only after a yes; otherwise nothing has been started that would need
// undoing.
void adopt_to_next_gen() {
  if (UI_ROUTE_confirm_adoption_to_dravo()) UIFW_create_command("KXS::RoutingUI::AdoptionToDRAVO");
}
