// The labels of the buttons, which a real host reads from its menu files. Most spell out the
// button's name: KX_ROUTE_HEAL_PATH is "Heal Path".
#include <cctype>

#include "host/system/text.h"
#include "ui/menubar.h"

namespace host {
namespace {

constexpr std::string_view kRoutingPrefix = "KX_ROUTE_";

const std::map<std::string_view, std::string_view> kIrregularLabels = {
    {"ADOPTION_TO_DRAVO", "Advance to Pellivane"},
    {"ADOPTION_TO_NGR", "Adopt Routing"},
    {"ASSIGN_DISCNTY", "Assign Discontinuity"},
    {"BEND_RPT", "Bend Report"},
    {"BOM", "Bill of Materials"},
    {"BROWSE_VLNS", "Browse Violations"},
    {"CLOCK_PRT", "Clock Part"},
    {"CREATE_FAB", "Create Fabrication"},
    {"EDIT_CHARX", "Edit Characteristics"},
    {"EDIT_ENDFORM", "Edit End Form"},
    {"EDIT_PLACE_PRT", "Edit Part Placement"},
    {"EDIT_QUALIFY_PRT", "Edit Qualify Part"},
    {"EDIT_SOP", "Stock Offset Point"},
    {"EDIT_STOCK_CHARX", "Edit Stock Characteristics"},
    {"INFO_APP_VIEW", "Application View"},
    {"INFO_CALLBACKS", "Callbacks"},
    {"INFO_DESIGN_RULES", "Design Rules"},
    {"INFO_OBJS", "Routing Objects"},
    {"INFO_OWNING_RUNS", "Owning Runs"},
    {"INFO_PATH_LEN", "Path Length"},
    {"INFO_PLUGINS", "Plug-ins"},
    {"INFO_STOCK_LEN", "Stock Length"},
    {"INT_CHECK", "Interactive Check"},
    {"ISO_DRAWING", "ISO Drawing"},
    {"LOCK_PRT", "Lock Part"},
    {"MOVE_PRT", "Move Part"},
    {"NEW_STOCKTRANSITION", "New Stock Transition"},
    {"PENETRATION_CREATE", "Create Penetration Request"},
    {"PENETRATION_VERIFY", "Verify Penetration"},
    {"PLACE_ENDFORM", "Place End Form"},
    {"PLACE_PRT", "Place Part"},
    {"QUALIFY_PRT", "Qualify Part"},
    {"REMOVE_ENDFORM", "Remove End Form"},
    {"REMOVE_PRT", "Remove Part"},
    {"REPLACE_PRT", "Replace Part"},
    {"SCHEMATICS_CASCADE", "Schematics"},
    {"SCHEMATICS_NAVIGATE_TO_3D_OBJECT", "Navigate to 3D Object"},
    {"SCHEMATICS_NAVIGATE_TO_PID_SYMBOL", "Navigate to P&ID Symbol"},
    {"SHIP_WELD_ATTRIBUTE", "Edit Welding"},
    {"SIM_PATH", "Simplify Path"},
    {"STOCK_PART_CONVERTER", "Upgrade Stocks"},
    {"SUB_SEGMENT", "Subdivide Segment"},
    {"WELD_EXPORT_JOINT_BTN", "Export Weld Joints"},
    {"WELD_PMI_BTN", "Weld PMI"},
    {"WELD_STRUCTURE_LABEL_BTN", "Weld Label"},
};

std::string capitalized(std::string word) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    word[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
  }
  return word;
}

}  // namespace

std::string menu_label(std::string_view name) {
  if (name.starts_with(kRoutingPrefix)) name.remove_prefix(kRoutingPrefix.size());
  if (const auto found = kIrregularLabels.find(name); found != kIrregularLabels.end()) {
    return std::string{found->second};
  }
  std::vector<std::string> words = split(name, '_');
  for (std::string& word : words) word = capitalized(word);
  return joined(words, " ");
}

}  // namespace host
