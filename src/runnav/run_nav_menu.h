// The run navigator's menus: the command ids, which are those of its buttons, and what every
// node's menu shares.
#pragma once

#include "host/system/tag.h"
#include "host/ui/tree_list.h"
#include "host/ui/tree_menu.h"

namespace KXS {

enum RunNavCommand : int {
  kImportRunsCommand = 26758,
  kCreateRunCommand = 26742,
  kCreateRoutingCommand = 26743,
  kFindRunCommand = 26744,
  kFindActiveRunCommand = 26745,
  kFindItemCommand = 26746,
  kFindByAttributesCommand = 26747,
  kCompareCommand = 26749,
  kClearCompareStatusCommand = 26750,
  kResolveDiscrepanciesCommand = 26751,
  kAssembleCommand = 26752,
  kCollapseAllCommand = 26753,
  kExpandAllCommand = 26754,
  kExportToBrowserCommand = 26755,
  kExportToSpreadsheetCommand = 26756,
  kExportZeqxmlCommand = 26757,
  kPropertiesCommand = 26759,
  kHelpCommand = 26760,
  kConfigureColumnsCommand = 26761,
  kSeparatorCommand = 26763,
  kColumnsCommand = 26764,
  kHideCommand = 26765,
  kShowCommand = 26766,
  kInformationCommand = 26767,
  kAssignFlowCommand = 26779,
};

}  // namespace KXS

/// Hide, Show and Information.
TreeMenu RUN_NAV_common_menu();
/// Hides or shows every entry of the command, in sub-menus too.
void RUN_NAV_set_entry_hidden(TreeMenu& menu, int command, bool hidden);
/// Exactly one run is selected, and one of its subroutes has its flow not yet forward.
bool RUN_NAV_is_flow_assignable(const KXS::TL_tree_list& tree);
/// The listing window's information on each object, in the given order.
void RUN_NAV_list_information(const Tags& objects);
