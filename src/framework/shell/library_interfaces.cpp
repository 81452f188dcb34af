// The two interfaces that the library offers its siblings as soon as the host has loaded it.
#include "host/siblings/routing_ui.h"
#include "host/system/modules.h"
#include "host/ui/persistent_selection.h"
#include "lumvar/applications.h"

namespace KXS::RoutingUI {

class PSCMSelectionImpl final : public RoutingJA::IPSCMSelection {
  void SelectObjects(TagSet objects) override {
    PSCM_tags_selected(Tags{objects.begin(), objects.end()});
  }
};

}  // namespace KXS::RoutingUI

namespace KXS::System {

class LibLumvarInterfaceImpl final : public LibLumvarInterface {
  void RegisterDraftingButtons() override { UI_ROUTE_register_drafting_buttons(); }
};

}  // namespace KXS::System

namespace {

KXS::RoutingUI::PSCMSelectionImpl selection;
KXS::System::LibLumvarInterfaceImpl drafting;

const KXS::System::LibraryCallbackRegistrant kRegistrants[] = {
    {kRoutingUiLibrary, static_cast<KXS::RoutingJA::IPSCMSelection*>(&selection)},
    {kRoutingUiLibrary, static_cast<KXS::System::LibLumvarInterface*>(&drafting)},
};

}  // namespace
