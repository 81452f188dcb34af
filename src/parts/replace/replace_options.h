// The options of Replace Part, which the user's last answers keep for the life of the process.
#pragma once

#include <string>

#include "host/routing/preferences.h"
#include "host/ui/response.h"

enum class NewPartSelection { kSpecifyItem = 0, kCharacteristicSearch = 1 };
enum class ComponentNameMethod { kMaintain = 0, kRoutingDefault = 1, kAsSpecified = 2 };
enum class ReferenceSetOption { kMaintain = 0, kEntirePart = 1 };
enum class LayerOption { kMaintain = 0, kWork = 1, kOriginal = 2, kAsSpecified = 3 };

struct ROUTE_replace_part_opts_s {
  NewPartSelection new_part_selection = NewPartSelection::kSpecifyItem;
  ComponentNameMethod component_name_method = ComponentNameMethod::kRoutingDefault;
  std::string component_name;  // for "As Specified"
  ReferenceSetOption reference_set_option = ReferenceSetOption::kMaintain;
  LayerOption layer_option = LayerOption::kMaintain;
  int layer = 1;  // for "As Specified"
  ReplaceMethod replace_method = ReplaceMethod::kRoutingReplace;
};

// Edits the options in place; answers the dialog's response.
Response route_replace_part_options_dialog(ROUTE_replace_part_opts_s& options);
