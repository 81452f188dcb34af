// Registers the offers of the button rows with the context menu, in the order of their places.
#include "framework/shell/context/context_operations.h"

#include "framework/services/button_ids.h"
#include "framework/services/companions.h"
#include "framework/shell/button_registration.h"
#include "framework/shell/button_row.h"
#include "framework/shell/context/applicability.h"
#include "framework/shell/context/context_use.h"
#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/segments.h"
#include "host/siblings/mechanical_ui.h"
#include "host/ui/context_operations.h"

namespace {

using namespace buttons;
using namespace context;

// Ties an offer to its button, since an offer knows its place but not the button that it came
// from.
struct Operation {
  ButtonId button;
  Offer offer;
};

// Gives the one bit that is tested against an offer's mask. An offer for kPhysical has 1 | 2 = 3,
// so electrical (2) finds it and logical (4) does not.
unsigned application_of(ApplicationKind kind) {
  if (kind == ApplicationKind::kElectrical) return kElectrical;
  return kind == ApplicationKind::kLogical ? kLogical : kMechanical;
}

}  // namespace

bool context::service_is_ready() {
  return sibling<KXS::RoutingUI::Mechanical::ServiceManager>().GetService().IsReady();
}

// Only for a component that the plant-engineering system has assigned something to.
void context::build_schematics_menu(GS_dynamic_data_s& menu) {
  // Returning early leaves the menu without label, button and entries. Only the first selected
  // object is looked at after this.
  if (!UI_ROUTE_IsVarikConnected() || menu.selected.empty()) return;
  const auto lacks = [&](std::string_view attribute) {
    const std::string title = KXS::Routing::GetFullAttributeName(attribute);
    return KXS::Attr::GetStringAttribute(menu.selected.front(), title).empty();
  };
  const bool lacks_device = lacks("deviceuid");
  const bool lacks_symbol = lacks("piduid");
  // One of the two attributes is enough for the sub-menu.
  if (lacks_device && lacks_symbol) return;

  menu.label = "Schematics";
  menu.button = kSchematicsCascade;
  // With only a device assigned, the flag is false for the 3D object and true for the PID symbol.
  // Assign and unassign have fixed flags, because a component that gets here has an assignment
  // already.
  menu.entries = {{kSchematicsAssignComponent, "Assign Component", true},
                  {kSchematicsUnassignComponent, "Unassign Component", false},
                  {kSchematicsNavigateTo3dObject, "Navigate to 3D object", lacks_device},
                  {kSchematicsNavigateToPidSymbol, "Navigate to PID symbol", lacks_symbol}};
}

namespace {

// Offers of buttons outside the routing button tables: the run navigator registers its own, and
// the menu passes over a button that nobody has registered.
std::vector<Operation> waiting_offers() {
  using enum ObjectClass;
  using namespace applies;
  return {
      {kVariantOptions,
       {kVariantOptionsOffer,
        kElectrical,
        {.classes = components, .applies_to = to_work_part_component, .on_toolbar = false}}},
      {kVariantConditions,
       {kVariantConditionsOffer,
        kElectrical,
        {.classes = components, .applies_to = to_work_part_component, .on_toolbar = false}}},
      {kActivateRun,
       {kActivateRunOffer,
        kMechanical | kLogical,
        {.classes = curves, .applies_to = to_inactive_run, .on_toolbar = false}}},
      {kDeactivateRun,
       {kDeactivateRunOffer,
        kMechanical | kLogical,
        {.classes = curves, .applies_to = to_active_run, .on_toolbar = false}}},
  };
}

std::vector<Operation> all_offers() {
  std::vector<Operation> offers = waiting_offers();
  for (const ButtonRow* row : all_button_rows()) {
    if (!row->offers) continue;
    // Each call of offers() builds a new vector, so its elements can be moved out. A row may bring
    // several offers, all for the same button.
    for (Offer& offer : row->offers()) offers.push_back({row->id, std::move(offer)});
  }
  // The waiting offers were gathered first, yet kEditLineOffer, with place 0, goes ahead of them.
  // Being stable, the sort keeps offers with equal places in the order in which they were
  // gathered.
  std::ranges::stable_sort(offers, {},
                           [](const Operation& operation) { return operation.offer.place; });
  return offers;
}

}  // namespace

void UI_ROUTE_register_context_operations(ApplicationKind kind) {
  for (const auto& [button, offer] : all_offers()) {
    const auto& [place, applications, registration] = offer;
    if (!(applications & application_of(kind))) continue;
    // A button that is registered already gets a further use of the same operation. One that
    // builds a sub-menu is registered in full even then.
    if (!registration.build_sub_menu && GS_is_registered(button)) {
      GS_add_reuse_of_operation(button, registration);
    } else {
      GS_register_operation(button, registration);
    }
  }
}
