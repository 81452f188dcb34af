// The run navigator's menus: the command ids, which are those of its buttons, and what every
// node's menu shares.
#pragma once

#include <string>

#include "host/system/tag.h"
#include "host/ui/tree_list.h"
#include "host/ui/tree_menu.h"

namespace KXS {

enum RunNavCommand : int {
  kShowNavigatorCommand = 26741,
  kImportRunsCommand = 26758,
  kCreateRunCommand = 26742,
  kCreateRoutingCommand = 26743,
  kFindRunCommand = 26744,
  kFindActiveRunCommand = 26745,
  kFindItemCommand = 26746,
  kFindByAttributesCommand = 26747,
  kComparisonSettingsCommand = 26748,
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
  kExitCommand = 26762,
  kSeparatorCommand = 26763,
  kColumnsCommand = 26764,
  kHideCommand = 26765,
  kShowCommand = 26766,
  kInformationCommand = 26767,
  kCreateRoutingRunCommand = 26742,
  kRenameCommand = 26768,
  kRemoveDefinitionCommand = 26769,
  kAssignPathCommand = 26770,
  kDeleteRunsCommand = 26771,
  kEditRunCommand = 26772,
  kAssignStockCommand = 26773,
  kReplaceStockCommand = 26774,
  kTransformPathCommand = 26775,
  kDeletePathCommand = 26776,
  kShowFlowCommand = 26777,
  kShowRunLineCommand = 26778,
  kAssignFlowCommand = 26779,
  kCenterSelectedCommand = 26780,
  kFitViewCommand = 26781,
  kPlacePartCommand = 26782,
  kAssignPartCommand = 26783,
  kReplacePartCommand = 26784,
  kRemovePartCommand = 26785,
  kEditCharacteristicsCommand = 26786,
  kAssignStockItemCommand = 26787,
  kReplaceStockItemCommand = 26788,
  kRemoveStockCommand = 26789,
  kRemoveSpoolCommand = 26790,
  kSpoolPositionsCommand = 26791,
  kRemoveSpoolPositionsCommand = 26792,
  kRunPositionsCommand = 26793,
  kRemovePositionsCommand = 26794,
  kDetectSpoolsCommand = 26795,
  kDesignateDelimitersCommand = 26796,
  kRemoveSpoolsCommand = 26797,
  kSpoolSeparatorCommand = 26798,
  kAttributesCommand = 26799,
  kReverseFlowCommand = 26801,
  kFlipComponentCommand = 26802,
  kSplitRunCommand = 26803,
  kSuppressCommand = 26804,
  kUnsuppressCommand = 26805,
  kIntegrateRunsCommand = 26806,
  kMakeActiveRunCommand = 26807,
  kMakeInactiveRunCommand = 26808,
  kHighlightConnectedCommand = 26809,
  kHighlightDisconnectedCommand = 26810,
  kUnhighlightAllCommand = 26811,
  kUnassignCommand = 26813,
  kNavigateTo3dCommand = 26814,
  kNavigateToPidCommand = 26815,
  kSelectMemberComponentsCommand = 26816,
};

}  // namespace KXS

/// Hide, Show and Information.
TreeMenu RUN_NAV_common_menu();
TL_menu_entry_s RUN_NAV_menu_command(int id, std::string text, unsigned flags = 0);
TL_menu_entry_s RUN_NAV_menu_separator(int id = KXS::kSeparatorCommand);
/// Sets or clears a flag on every entry of the command.
void RUN_NAV_set_entry_flag(TreeMenu& menu, int command, unsigned flag, bool on);
/// Hides or shows every entry of the command, in sub-menus too.
void RUN_NAV_set_entry_hidden(TreeMenu& menu, int command, bool hidden);
/// Exactly one run is selected, and one of its subroutes has its flow not yet forward.
bool RUN_NAV_is_flow_assignable(const KXS::TL_tree_list& tree);
/// The listing window's information on each object, in the given order.
void RUN_NAV_list_information(const Tags& objects);
