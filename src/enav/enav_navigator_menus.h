// What the two navigators share beside their base: the entries of their background menus, how
// entries are greyed out or taken from view, their titles, and how their rows follow the
// persistent selection.
#pragma once

#include <initializer_list>

#include "host/system/tag.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/tree_menu.h"

namespace KXS {
class ENAV_base;
}

namespace KXS::enav {

// The background menus' commands; the navigators' own entries have ids of their own.
enum MenuCommand {
  kView = 0,
  kSelectAll = 1,
  kAllButSelected = 2,
  kSelectByFilter = 3,
  kExpandAll = 4,
  kCollapseAll = 5,
  kAssembleConnections = 6,
  kImport = 7,
  kExportAll = 8,
  kCreateConnection = 9,
  kProperties = 10,
  kImportUpdate = 11,
  kImportMerge = 12,
  kImportAppend = 13,
  kImportFromPdm = 14,
  kExportToPdm = 19,
  kHarnessView = 20,
  kSystemView = 21,
  kVariantRules = 22,
  kVariantConfigurations = 23,
  kReadFromQuorex = 24,
  kImportZeqxml = 25,
  kExportZeqxml = 26,
};

/// The commands that the base runs for both navigators.
bool is_shared_command(int command);

/// Sets the flag on the entries of these commands, in sub-menus too.
void flag_entries(TreeMenu& menu, std::initializer_list<int> commands, unsigned flag);
inline void grey_out(TreeMenu& menu, std::initializer_list<int> commands) {
  flag_entries(menu, commands, TL_menu_entry_s::kGreyed);
}
inline void take_from_view(TreeMenu& menu, std::initializer_list<int> commands) {
  flag_entries(menu, commands, TL_menu_entry_s::kHidden);
}

/// What both menus do by the state of the work part, the PDM system and Quorex: the export
/// entries are greyed out without electrical data, and the exchange entries go where they
/// cannot be used.
void offer_exchange_entries(TreeMenu& menu, std::initializer_list<int> pdm_entries);

/// What a navigator does when the persistent selection changes: the rows of a selected or
/// deselected object follow it, unless the navigators' own highlighting or an undo changed it;
/// any other change ends the navigator's selection.
void follow_selection(const ENAV_base& navigator, PscmReason reason, Tag object);

}  // namespace KXS::enav
