// Shows and hides the toolbars of the three routing applications.
#include "framework/shell/application.h"

#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "host/system/environment.h"
#include "host/system/runtime_environment.h"
#include "host/ui/toolbars.h"

namespace {

// The handle tells whether the toolbar is shown, so showing it twice or hiding it twice has no
// further effect.
struct Toolbar {
  RoutingMode mode;
  const char* file;
  ToolbarHandle handle = ToolbarHandle::kNone;

  void show() {
    if (handle == ToolbarHandle::kNone) handle = MT_show_toolbar(file);
  }
  void hide() {
    if (handle != ToolbarHandle::kNone)
      MT_hide_toolbar(std::exchange(handle, ToolbarHandle::kNone));
  }
};

// A mode may have several rows: electrical has two, and both toolbars appear and vanish together.
// The handles are kept here between calls.
Toolbar toolbars[] = {
    {RoutingMode::kMechanical, "kx_route_mech.tbr"},
    {RoutingMode::kElectrical, "kx_route_elec.tbr"},
    {RoutingMode::kElectrical, "kx_route_elec_formboard_v2.tbr"},
    {RoutingMode::kLogical, "kx_route_lgcl.tbr"},
};

// The electrical application offers the exchange with the PDM system only where there is one, and
// one of its two ways of working with Quorex.
void set_up_electrical_buttons() {
  using namespace buttons;
  if (!RTENV_ask_kxmanager_active()) {
    grey_buttons({kImportConnectionsFromPdm, kExportConnectionsToPdm, kImportComponentsFromPdm,
                  kExportComponentsToPdm});
  }

  // A site that has not set this default gets the indirect way. Exactly one of the two tickets
  // below is made available.
  const bool direct =
      ask_customer_default_bool("RTE_ElectricalEnableQuorexDirectIntegration").value_or(false);
  MT_set_ticket_availability("rbn_route_elec_rlist_quorex_list.grb", direct);
  MT_set_ticket_availability("rbn_route_elec_rlist_quorex.grb", !direct);
  // The buttons greyed are those that belong to the other way of working.
  if (direct) {
    grey_buttons({kConnectToQuorex, kHarness2dView});
  } else {
    grey_buttons(
        {kImportFromQuorex, kRestoreContextDiagram, kUnlinkContextDiagram, kDeleteBundleSolids});
  }
  UI_ROUTE_set_view_type(kHarnessView);
}

}  // namespace

void UI_ROUTE_switch_toolbars(RoutingMode mode, bool show) {
  // By reference, since show and hide change the handle in the table; with a copy, the toolbar
  // could not be hidden later.
  for (Toolbar& toolbar : toolbars) {
    if (toolbar.mode == mode) show ? toolbar.show() : toolbar.hide();
  }
  // The button states matter only for toolbars that have just been shown. For the electrical mode
  // both steps below apply, for the mechanical one the first, and for the logical one neither.
  if (!show) return;

  if (mode == RoutingMode::kMechanical || mode == RoutingMode::kElectrical) {
    UI_ROUTE_set_stock_component_button_availability(buttons::kRenameStock);
  }
  if (mode == RoutingMode::kElectrical) set_up_electrical_buttons();
}
