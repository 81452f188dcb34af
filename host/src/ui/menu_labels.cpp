// The labels of the buttons, which a real host reads from its menu files. Most spell out the
// button's name: KX_ROUTE_HEAL_PATH is "Heal Path".
#include <cctype>

#include "host/system/text.h"
#include "ui/menubar.h"

namespace host {
namespace {

// The electrical and logical names carry one more word after the routing prefix.
constexpr std::string_view kPrefixes[] = {"KX_ROUTE_ELEC_", "KX_ROUTE_LGCL_", "KX_ROUTE_",
                                          "KX_RUN_NAV_"};

// Labels that the general rule would get wrong, keyed by what is left of the name once its prefix
// is gone. ISO_DRAWING needs a row because the rule would give "Iso Drawing", and BOM because it
// is an abbreviation. One row serves the same remainder under each of the prefixes, so two buttons
// that differ only in their prefix share a label. Keys must match exactly, in capitals and with
// underscores.
const std::map<std::string_view, std::string_view> kIrregularLabels = {
    {"ACTIVE_RUN", "Make Active Run"},
    {"ADOPTION_TO_DRAVO", "Advance to Pellivane"},
    {"ADOPTION_TO_NGR", "Adopt Routing"},
    {"ASSEMBLE", "Assemble Connections"},
    {"ASSIGN_DISCNTY", "Assign Discontinuity"},
    {"BEND_RPT", "Bend Report"},
    {"BOM", "Bill of Materials"},
    {"BROWSE_VLNS", "Browse Violations"},
    {"CLOCK_PRT", "Clock Part"},
    {"CONN_HARNESS_VIEW", "Harness View"},
    {"CONN_SYSTEM_VIEW", "System View"},
    {"CREATE_FAB", "Create Fabrication"},
    {"CREATE_TERMS", "Create Terminals"},
    {"EDIT_CHARX", "Edit Characteristics"},
    {"EXPORT_TO_BROWSER", "Export to Browser"},
    {"EXPORT_TO_SPREADSHEET", "Export to Spreadsheet"},
    {"EXPORT_ZEQXML", "Export ZEQXML"},
    {"FIND_BY_ATTRIBUTE", "Find by Attributes"},
    {"EDIT_ENDFORM", "Edit End Form"},
    {"EDIT_PLACE_PRT", "Edit Part Placement"},
    {"EDIT_QUALIFY_PRT", "Edit Qualify Part"},
    {"EDIT_SOP", "Stock Offset Point"},
    {"EDIT_STOCK_CHARX", "Edit Stock Characteristics"},
    {"FMBD_AUTO_ANN", "Auto Annotation"},
    {"FMBD_CREATE", "Create Formboard"},
    {"FMBD_CUT_SHEET", "Cut Sheet"},
    {"FMBD_FACE_ANN", "Face Annotation"},
    {"FMBD_FLIP_COMPONENT", "Flip Component"},
    {"FMBD_LAYOUT", "Formboard Layout"},
    {"FMBD_OBJ_ATTR", "Object Attributes"},
    {"FMBD_ORIENT_BRANCH", "Orient Branch"},
    {"FMBD_PATH_LEN", "Path Length Annotation"},
    {"FMBD_PIN_LIST", "Pin List"},
    {"FMBD_SHAPE_BRANCH", "Shape Branch"},
    {"FMBD_SHAPE_SEGMENT", "Shape Segment"},
    {"FMBD_UPDATE", "Update Formboard"},
    {"INACTIVE_RUN", "Make Inactive Run"},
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
    {"MB3_VARIANT_CONFIGURATIONS", "Variant Configurations"},
    {"MB3_VARIANT_RULES", "Variant Rules"},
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
    {"SHOW_NAV", "Run Navigator"},
    {"SIM_PATH", "Simplify Path"},
    {"STOCK_PART_CONVERTER", "Upgrade Stocks"},
    {"SUB_SEGMENT", "Subdivide Segment"},
    {"TAB_LABEL", "Tabular Label"},
    {"WELD_EXPORT_JOINT_BTN", "Export Weld Joints"},
    {"WELD_PMI_BTN", "Weld PMI"},
    {"WELD_STRUCTURE_LABEL_BTN", "Weld Label"},
};

// Lowers all but the first character, which is kept as it is: "HEAL" gives "Heal", and "3D" gives
// "3d". An empty word comes back empty. The cast to unsigned char is needed because std::tolower
// is undefined for negative values.
std::string capitalized(std::string word) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    word[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
  }
  return word;
}

}  // namespace

std::string menu_label(std::string_view name) {
  // Takes off the first prefix that fits and then stops, so the longer ones must stand before
  // KX_ROUTE_. Otherwise KX_ROUTE_ELEC_CREATE_TERMS would leave ELEC_CREATE_TERMS, which has no
  // row, and the label would be "Elec Create Terms". A name without a known prefix goes on whole.
  for (const std::string_view prefix : kPrefixes) {
    if (name.starts_with(prefix)) {
      name.remove_prefix(prefix.size());
      break;
    }
  }
  // Must follow the removal of the prefix, as the keys have none: CREATE_TERMS is found and gives
  // "Create Terminals".
  if (const auto found = kIrregularLabels.find(name); found != kIrregularLabels.end()) {
    return std::string{found->second};
  }
  // The general rule: a remainder such as SPLIT_PATH is cut at the underscore, each word is
  // capitalized, and a blank joins them to "Split Path".
  std::vector<std::string> words = split(name, '_');
  for (std::string& word : words) word = capitalized(word);
  return joined(words, " ");
}

}  // namespace host
