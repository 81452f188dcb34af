// Create Connection, Edit Connection, Assign Stock and Specify Conduit: each reads the connection
// navigator's selection, sets its own undo mark, runs a wizard over a record and commits it.
#include "electrical/connection_commands.h"

#include "electrical/connection_commit.h"
#include "electrical/connection_wizard.h"
#include "electrical/harness_operations.h"
#include "electrical/reroute_connection.h"
#include "enav/enav.h"
#include "framework/services/button_ids.h"
#include "framework/services/companions.h"
#include "framework/services/undo_marks.h"
#include "framework/services/validation.h"
#include "host/journal/electrical_connections.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/brackets.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "lumvar/checks.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;

constexpr std::string_view kMessageContext = "RoutingUI::Electrial::Navigator::Utilities";
constexpr const char* kCreateConnectionMark = "Create Connection";
constexpr const char* kAssignStockMark = "Assign Stock Connection";
constexpr const char* kSpecifyConduitMark = "Specify Conduit";
constexpr const char* kNoConnections = "No valid connections selected to assign stock";

std::string localized(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, kMessageContext);
}

bool is_quorex_connected() {
  return ROUTE_ask_app_view_electrical_flags(ROUTE_ask_current_app_view()).quorex_connected;
}

// The create and edit commands refuse while the application works with Quorex directly.
bool refused_in_quorex_mode(std::string_view key, std::string_view title) {
  if (!is_quorex_connected()) return false;
  mtWarningDialog(localized(key, title),
                  {localized("QuoreIntegrationModeForCreateandEditMsg",
                             "This operation is not supported with Connect to Quorex enabled in "
                             "Customer Defaults")});
  return true;
}

// Turns the check round: false from the host function means that the command must stop, so callers
// can return on true as they do after refused_in_quorex_mode.
bool refused_for_bundle_stocks(std::string_view key, std::string_view title) {
  return !UI_ROUTE_check_quorex_bundle_stocks(localized(key, title));
}

// Sets a visible mark through the journaled session and returns its id, which the commands need
// later for the update. A Severe error is raised again under its own code, with the mark's name in
// the text to show which command was starting.
MarkId set_journaled_mark(std::string_view name) {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Severe& error) {
    ERROR_raise(error.askCode(), formatted("cannot set UNDO mark for %s", name));
  }
}

void update_on(MarkId mark) { journaled<VQOpen::Update>().DoUpdate(mark); }

// Without a navigator the list is empty, which the commands treat like an empty selection.
Tags selected_connections() {
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  return navigator ? navigator->GetSelectedSingleDevices() : Tags{};
}

bool is_stock_device(Tag device) {
  return device && electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock);
}

// A design-rule check of what the commands made, when the application view asks for reports.
void check_concurrent() {
  const AppView* view = ROUTE_ask_current_app_view();
  if (!ROUTE_ask_app_view_report_errors(view)) return;
  const ExceptionBracket bracket;
  // The reason passed on follows the auto-route level of the view: pins when the level option is
  // set, components otherwise.
  UI_ROUTE_check_concurrent(ROUTE_ask_app_view_auto_route_level_option(view)
                                ? kReasonAutoRoutePins
                                : kReasonAutoRouteComponents);
}

// Where a new connection goes: the harness of the selected row, or the selected device and its
// harness.
struct CreationPlace {
  std::string harness_name;
  Tag device = kNullTag;
};

// A harness row gives its name and no device. A single device gives itself and the name of its
// harness, which is empty when it has none. No navigator, no selection or another kind of row
// gives an empty place, and the wizard then starts without a harness name.
CreationPlace selected_creation_place() {
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  const KXS::TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  const std::vector<TreeItem> items =
      tree ? navigator->GetSelectedItems() : std::vector<TreeItem>{};
  // Only the first row is read below, so a selection of two or more rows is caught here and not
  // cut down to one.
  ERROR_assert(items.size() < 2, "numSingleDevices < 2");
  if (items.empty()) return {};
  const KXS::ENAV_node* node = KXS::ENAV_ask_node_of_item(*tree, items.front());
  const Tag object = node ? node->GetVqObject() : kNullTag;
  if (electrical::IsDeviceOfClass(object, DeviceClass::kHarness)) {
    return {ELEC_ask_device_name(object), kNullTag};
  }
  if (electrical::IsSingleDevice(object)) {
    const Tag harness = UI_ELEC_ask_harness_of(object);
    return {harness ? ELEC_ask_device_name(harness) : "", object};
  }
  return {};
}

// Clears the component navigator's selection, then shows and selects the edited devices one by one
// in the connection navigator. Each tag is tested first, because a device may have gone since the
// selection was read.
void reselect_edited(const Tags& devices) {
  if (const KXS::ENAV_component_nav* components = ENAV_ask_component_navigator()) {
    components->SelectAllNodes(false);
  }
  const KXS::ENAV_connection_nav* connections = ENAV_ask_connection_navigator();
  if (!connections) return;
  for (const Tag device : devices) {
    if (!om::is_alive(device)) continue;
    connections->ShowSingleDeviceNode(device);
    connections->SelectSingleDeviceNodes({device}, true);
  }
}

}  // namespace

void UI_ENAV_create_connection() {
  if (refused_in_quorex_mode("CreateConnectionBlockTitle", "Create Connection")) return;
  if (refused_for_bundle_stocks("CreateConnectionNotSupportedMsg", "Create Connection")) return;
  // The mark comes after both refusals, so a refused command leaves none behind.
  MarkId mark = set_journaled_mark(kCreateConnectionMark);
  const CreationPlace place = selected_creation_place();
  bool created = false;
  ConnectionWizardHandle handle;
  // Each pass makes at most one connection. Back runs the wizard again with the same handle and
  // mark, Next commits and goes round for another, Finish commits and ends, and the remaining
  // results end the loop without a commit.
  for (;;) {
    const WizardResult result = route_create_wizard(place.harness_name, handle);
    if (result == WizardResult::kBack) continue;
    if (result != WizardResult::kFinish && result != WizardResult::kNext) break;
    const std::string& fabrication = handle->connection.fabrication;
    // A blank fabrication means no harness: nothing is looked up or created under an empty name.
    const Tag harness =
        fabrication.empty() ? kNullTag : UI_ELEC_find_or_create_harness(fabrication);
    UI_ELEC_create_connection_from_record(place.device, harness, *handle);
    // The record is freed only after the commit, which reads it through the handle; the
    // fabrication reference above also points into it and must not be used after this line.
    ROUTE_conn_wiz_data_free(handle, /*reset_counter=*/false);
    UI_ROUTE_hide_next_undo_mark(mark);
    created = true;
    update_on(mark);
    if (result == WizardResult::kFinish) break;
    // The next connection gets its own mark. Next followed by Finish makes two connections under
    // two marks, and each update runs against the mark of its own connection.
    mark = set_journaled_mark(kCreateConnectionMark);
  }
  if (handle) ROUTE_conn_wiz_data_free(handle, /*reset_counter=*/true);
  // Nothing was made, so the mark has nothing to undo and is hidden.
  if (!created) UI_ENAV_ja_set_undo_mark_visibility(mark, MarkVisibility::kHidden);
  check_concurrent();
}

void UI_ENAV_edit_connection() {
  if (refused_in_quorex_mode("EditConnectionBlockTitle", "Edit Connection")) return;
  if (refused_for_bundle_stocks("ConnectionEditNotSupportedMsg", "Edit Connection")) return;
  // The same name as Create Connection's.
  const MarkId mark = set_journaled_mark(kCreateConnectionMark);
  const Tags devices = selected_connections();
  BatchedNavigatorRefresh rebuild;
  for (const Tag device : devices) {
    // The test is made at each device's turn and not once for the whole list, so a device that an
    // earlier pass removed is skipped.
    if (!is_stock_device(device) || !om::is_alive(device)) continue;
    ConnectionWizardHandle handle = UI_ELEC_new_connection_record_from_device(device);
    const WizardResult result = route_edit_wizard(*handle);
    // A result other than Finish or Next leaves this device as it is, and the loop still goes on
    // to the next one.
    if (result == WizardResult::kFinish || result == WizardResult::kNext) {
      UI_ELEC_edit_connection_from_record(device, UI_ELEC_ask_harness_of(device), *handle);
      update_on(mark);
    }
    ROUTE_conn_wiz_data_free(handle, /*reset_counter=*/false);
  }
  // The refresh is finished before the reselection, which needs the navigator's rows as they stand
  // after the edits.
  rebuild.finish();
  reselect_edited(devices);
  check_concurrent();
}

void UI_ENAV_assign_stock() {
  if (refused_for_bundle_stocks("AssignStockNotSupportedMsg", "Assign Stock")) return;
  UNDO_KX_set_mark(MarkVisibility::kVisible, kAssignStockMark);
  const Tags devices = selected_connections();
  if (devices.empty()) return mtStatusAreaImmediate(kNoConnections);
  BatchedNavigatorRefresh rebuild;
  const std::ptrdiff_t count = std::ssize(devices);
  // The index is moved in the body because Back goes to an earlier device; a tag that is dead or
  // no stock device is stepped over.
  for (std::ptrdiff_t at = 0; at < count;) {
    const Tag device = devices[at];
    if (!is_stock_device(device) || !om::is_alive(device)) {
      ++at;
      continue;
    }
    ConnectionWizardHandle handle = UI_ELEC_new_connection_record_from_device(device);
    // The flags tell the wizard which ways are open. With three devices, index 0 has only a next
    // one, index 1 has both and index 2 has only a previous one.
    handle->has_previous = at > 0;
    handle->has_next = at < count - 1;
    const WizardResult result = route_assign_stock(*handle);
    if (result == WizardResult::kFinish || result == WizardResult::kNext) {
      UI_ELEC_apply_stock_record(device, *handle);
      ELEC_update_stock(device, true);
    }
    ROUTE_conn_wiz_data_free(handle, /*reset_counter=*/true);
    // Finish and Cancel both end the run. Stock given to earlier connections stays, whereas a
    // cancelled Specify Conduit takes back its whole run.
    if (result == WizardResult::kFinish || result == WizardResult::kCancel) break;
    if (result == WizardResult::kNext) UNDO_KX_set_mark(MarkVisibility::kVisible, kAssignStockMark);
    at += result == WizardResult::kBack && at > 0 ? -1 : 1;
  }
  rebuild.finish();
}

void UI_ENAV_specify_conduit() {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kSpecifyConduitMark);
  const Tags devices = selected_connections();
  if (devices.empty()) return mtStatusAreaImmediate(kNoConnections);
  BatchedNavigatorRefresh rebuild;
  for (const Tag device : devices) {
    if (!om::is_alive(device) || !electrical::IsDeviceOfClass(device, DeviceClass::kCable)) {
      continue;
    }
    // The old number has to be read before SetConduit replaces it, as the comparison below decides
    // on rerouting: a cable that had "A" and gets "A" again is not rerouted, one that gets "B" is.
    const std::string before = electrical::AskConduitPartNumber(device);
    CharxMap chosen;
    CharxMap applied;
    // The part is chosen anew for each cable, so a run over three cables asks three times unless
    // the user gives up.
    if (!UI_ROUTE_ask_rovatcomp_functions().ChoosePart(LibraryKind::kConduit, chosen, applied)) {
      // What this run gave the cables before goes too.
      UNDO_KX_undo_to_mark_no_status(mark);
      return;
    }
    const std::string part_number = ROUTE_FindPartNumberInCharx(chosen);
    journaled<VQOpen::Routing::Electrical::CableDevice>().SetConduit(device, part_number);
    if (part_number != before) UI_ENAV_reroute_connection(device);
  }
  rebuild.finish();
}
