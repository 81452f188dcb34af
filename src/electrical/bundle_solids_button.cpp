// Delete Bundle Solids is offered only where there are bundles from Quorex.
#include "electrical/bundle_solids_button.h"

#include "framework/services/button_ids.h"
#include "host/part/context.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/quorex_bundles.h"
#include "host/ui/menubar.h"

namespace {

// Decides whether the button is on offer from two sources in turn: the current view's electrical
// flag, then the stocks known to the work part's bundle manager, which is asked for only when the
// flag is off.
bool has_quorex_bundles() {
  const auto manager =
      KXS::Routing::Electrical::QuorexBundleDataManager::GetQuorexBundleDataManager(
          CONTEXT_ask_work_part());
  // No manager for the work part counts as no bundles.
  return manager && manager->AreQuorexBundleStocksPresent();
}

}  // namespace

void UI_ELEC_update_bundle_solids_button() {
  const AppView* view = ROUTE_ask_current_app_view();
  if (!view) return;
  const bool shown =
      ROUTE_ask_app_view_electrical_flags(view).create_bundles_on_read || has_quorex_bundles();
  MB_set_button_availability(buttons::kDeleteBundleSolids, shown, WhenUnavailable::kHidden);
}
