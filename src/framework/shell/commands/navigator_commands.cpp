// The electrical buttons that act on the navigators. A button whose navigator is not open does
// nothing.
#include "framework/shell/commands/navigator_commands.h"

#include <string_view>

#include "electrical/select_by_filter.h"
#include "enav/enav.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"

namespace {

// The device when the navigator shows exactly one selected.
Tag single_selected_device(const KXS::ENAV_base* navigator) {
  // A navigator that is not open counts as one with no device, so callers can pass the pointer on
  // untested.
  if (!navigator) return kNullTag;
  const Tags devices = navigator->GetSelectedSingleDevices();
  // Several selected devices count as none; the first is not picked from among them.
  return devices.size() == 1 ? devices.front() : kNullTag;
}

void open_variant_command(std::string_view command, std::string_view title) {
  // The component navigator takes precedence. If it shows one device, the connection navigator is
  // not asked; if it shows two, the single device of the connection navigator is used.
  Tag device = single_selected_device(ENAV_ask_component_navigator());
  if (!device) device = single_selected_device(ENAV_ask_connection_navigator());
  // This is also reached when a navigator is closed or shows several devices. The message is
  // printed and no dialog opens.
  if (!device) {
    return ERROR_lprintf(
        formatted(">>>>> %s dialog did not launch because no node is selected in either Electrical "
                  "navigator.\n",
                  title));
  }
  UIFW_create_command(command, device);
}

}  // namespace

void select_all_connection_nodes() {
  // The navigator is asked for afresh at each click, since it may have been closed in between.
  if (const auto* navigator = ENAV_ask_connection_navigator()) navigator->SelectAllNodes(true);
}

void invert_connection_nodes() {
  if (const auto* navigator = ENAV_ask_connection_navigator()) navigator->InvertSelectedNodes();
}

void select_connections_by_filter() {
  if (const auto* navigator = ENAV_ask_connection_navigator()) UI_ENAV_select_by_filter(*navigator);
}

void select_all_component_nodes() {
  if (const auto* navigator = ENAV_ask_component_navigator()) navigator->SelectAllNodes(true);
}

void invert_component_nodes() {
  if (const auto* navigator = ENAV_ask_component_navigator()) navigator->InvertSelectedNodes();
}

void select_components_by_filter() {
  if (const auto* navigator = ENAV_ask_component_navigator()) UI_ENAV_select_by_filter(*navigator);
}

// Unlike the commands above, these two need no navigator pointer, so there is nothing to test
// first.
void exit_connection_navigator() { ENAV_remove_connection_navigator_selection_client(); }
void exit_component_navigator() { ENAV_remove_component_navigator_selection_client(); }

void variant_options() {
  // The second string serves only the message printed when no device is found.
  open_variant_command("KXS::RoutingUI::VariantOptions", "Variant Options");
}
void variant_conditions() {
  open_variant_command("KXS::RoutingUI::VariantConditions", "Variant Conditions");
}
