// The entries that both navigators' background menus share, and the rules that grey them out or
// take them from view.
#include "enav/enav_navigator_menus.h"

#include <algorithm>
#include <utility>

#include "enav/enav.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/switches.h"
#include "host/siblings/pdm.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "host/ui/menubar.h"
#include "host/undo/undo.h"

namespace KXS::enav {

bool is_shared_command(int command) {
  constexpr int kShared[] = {kSelectAll,    kAllButSelected,       kSelectByFilter,
                             kExpandAll,    kCollapseAll,          kProperties,
                             kVariantRules, kVariantConfigurations};
  return std::ranges::count(kShared, command) > 0;
}

// Goes through all submenus as well, so an entry is found at any depth. Flags are added and none
// is removed: calls can follow each other in any order, and an entry can carry several flags.
void flag_entries(TreeMenu& menu, std::initializer_list<int> commands, unsigned flag) {
  for (TL_menu_entry_s& entry : menu) {
    // The command of a separator is not compared, so one that happens to hold a listed number
    // stays unmarked.
    if (entry.kind != TL_menu_entry_s::Kind::kSeparator &&
        std::ranges::count(commands, entry.command) > 0) {
      entry.flags |= flag;
    }
    flag_entries(entry.submenu, commands, flag);
  }
}

namespace {

// A root device in either list is enough. A work part without a data root counts as having no
// data.
bool work_part_has_electrical_data() {
  const Tag data_root = ELEC_ask_data_root(Part::Context::GetCoreWorkPartTag());
  return data_root &&
         (!ELEC_ask_root_devices(data_root, Routing::Electrical::ListType::kConnections).empty() ||
          !ELEC_ask_root_devices(data_root, Routing::Electrical::ListType::kComponents).empty());
}

}  // namespace

// The caller names the entries that depend on the PDM system, as they differ between menus.
void offer_exchange_entries(TreeMenu& menu, std::initializer_list<int> pdm_entries) {
  if (!RTENV_ask_kxmanager_active() || !KXMGR_is_vqrout_capability_supported()) {
    take_from_view(menu, pdm_entries);
  }
  if (!work_part_has_electrical_data()) grey_out(menu, {kExportAll, kExportToPdm, kExportZeqxml});
  if (!Routing::EnvironmentVariable::IsOldPdmExchangeEnabled()) {
    take_from_view(menu, {kExportZeqxml, kImportZeqxml});
  }
  // Without the connection the entry is hidden; with it, but with the integration's state off, it
  // stays visible and grey.
  if (!ROUTE_ask_app_view_electrical_flags(ROUTE_ask_current_app_view()).quorex_connected) {
    take_from_view(menu, {kReadFromQuorex});
  } else if (!smUIinState(kStateQuorexIntegration)) {
    grey_out(menu, {kReadFromQuorex});
  }
}

void follow_selection(const ENAV_base& navigator, PscmReason reason, Tag object) {
  switch (reason) {
    case PscmReason::kSelected:
    case PscmReason::kDeselected:
      // Selection events that arrive while the navigators highlight objects or an undo runs are
      // ignored, so they do not change the selected rows in turn.
      if (ENAV_is_highlighting() || UNDO_is_backing()) return;
      return ENAV_select_nodes_of_object(navigator, object, reason == PscmReason::kSelected);
    case PscmReason::kUserEvent:
    case PscmReason::kCleared:
    case PscmReason::kReset:
    case PscmReason::kRestarted:
      // These reasons concern the whole selection, so `object` is not used. The navigator's own
      // sets are cleared even when it has no tree.
      if (const TL_tree_list* tree = navigator.GetTreeList()) tree->DeselectAll();
      return navigator.ClearSelectedObjectSets();
  }
}

}  // namespace KXS::enav
