// The Quorex commands. Reading and unlinking raise their mark's importance, so that an update
// that fails in them keeps the mark to undo to.
#include "rlist/exchange_quorex.h"

#include <algorithm>
#include <array>
#include <string>

#include "enav/enav.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/quorex_bundles.h"
#include "host/siblings/quorex.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/text.h"
#include "host/system/user_functions.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/web_browser.h"

namespace {

namespace quorex = KXS::DataManagement::Services::Quorex;
using KXS::Routing::Electrical::QuorexBundleDataManager;
using KXS::System::L10N::Localize;

constexpr char kUtilitiesContext[] = "RoutingUI::Electrial::Navigator::Utilities";
constexpr char kNoContext[] = "Context on Part not available";

// What Read from Quorex shows the user rather than passing on.
constexpr std::array kKnownReadCodes = {
    1525495, 1525496, 1525497, 1525498, 1525499, 1525503, 4530003, 4530004,
    4530005, 4530006, 4530099, 4530101, 4530102, 4530103, 4530104, 4530105,
};

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  const LessIgnoringCase less;
  return !less(a, b) && !less(b, a);
}

void warn(std::string_view title, const char* key, const char* english) {
  mtWarningDialog(title, Localize(key, english, kUtilitiesContext));
}

MarkId set_mark(std::string_view name) {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Exception& error) {
    ERROR_raise(error.askCode(), formatted("cannot set UNDO mark for %s", name));
  }
}

void update_on(MarkId mark) { journaled<VQOpen::Update>().DoUpdate(mark); }

VQOpen::Routing::RouteManager route_manager() { return journaled<VQOpen::Routing::RouteManager>(); }

bool is_known_read_code(ErrorCode code) {
  return std::ranges::count(kKnownReadCodes, static_cast<int>(code)) > 0;
}

void call_bridge(const std::string& reason_name) {
  UI_ENAV_load_quorex_plugin();
  int reason = CALLBACK_ask_reason_number(reason_name);
  if (reason == 0) reason = CALLBACK_add_reason(reason_name);
  CALLBACK_call_list(reason);
}

void warn_of_splices() {
  const ErrorCode code = KXS::Routing::Electrical::HasConnectionsToSplicesInQuorexImportedData(
      CONTEXT_ask_work_part());
  if (code != ErrorCode::kRouteConnectionsToSplices) return;
  constexpr char kContext[] = "Read from Quorex";
  MT_user_controlled_message(
      Localize("RoutingElectricalConnectionsToSplicePresentInQuorexDataID",
               "ConnectionsToSplicePresentInQuorexData", kContext),
      MessageType::kInformation,
      Localize("connectionSpliceInQuorexDataID", "Splice Information", kContext),
      ERROR_decode_translated(code));
}

void warn_of_length_mismatch(const QuorexBundleDataManager& manager) {
  if (!manager.DoesAnyQuorexBundleObjectsHasLengthMismatch()) return;
  MT_user_controlled_message(
      "BundleLengthMismatchMsg", MessageType::kWarning,
      Localize("BundleLengthMismatchMsgTitle", "Read from Quorex", kUtilitiesContext),
      Localize("BundleLengthMismatchMsg",
               "The lengths of some bundles read from Quorex were not equal to the path lengths "
               "in the work part.",
               kUtilitiesContext));
  manager.ResetLengthMismatchStatusOnQuorexBundleObjects();
}

void read_into_work_part(MarkId mark) {
  PSCM_remove_all_objects();
  const Tag part = CONTEXT_ask_work_part();
  route_manager().ReadFromQuorex(part);
  const auto manager = QuorexBundleDataManager::GetQuorexBundleDataManager(part);
  if (!manager || !manager->AreQuorexBundleStocksPresent()) warn_of_splices();
  if (manager) warn_of_length_mismatch(*manager);
  update_on(mark);
}

}  // namespace

bool UI_ENAV_is_quorex_connected_mode() {
  return ROUTE_ask_app_view_electrical_flags(ROUTE_ask_current_app_view()).quorex_connected;
}

void UI_ENAV_warn_quorex_create_edit(std::string_view title) {
  warn(title, "QuoreIntegrationModeForCreateandEditMsg",
       "This operation is not supported with Connect to Quorex enabled in Customer Defaults");
}

void UI_ENAV_warn_quorex_mode_on(std::string_view title) {
  warn(title, "QuoreIntegrationModeOnMsg",
       "This operation is not supported with Connect to Quorex enabled in Customer Defaults. The "
       "Read from Quorex command may be used to import connection data from the Quorex");
}

void UI_ENAV_warn_quorex_login(std::string_view title) {
  warn(title, "LoginWarningMsg",
       "A connection to Quorex cannot be established.\nYou must log in to Quorex in the Quorex "
       "navigator to complete this operation.");
}

void UI_ENAV_warn_no_context(std::string_view title) {
  warn(title, "RestoreContextDiagramMsg", "The work part does not have a context.");
}

void UI_ENAV_load_quorex_plugin() {
  const quorex::ConnectionService connection = quorex::ServiceFactory::GetConnectionService();
  if (connection.IsPluginLoaded()) return;
  const std::string status = Localize("Loading Quorex plugin", "Loading Quorex plugin...",
                                      "Quorex Exchange -> Load Quorex Plugin");
  mtStatusAreaImmediate(status);
  ERROR_lprintf(
      formatted("\n Message shown to user on first load of quorex jar is  :  %s \n", status));
  const std::string file = connection.GetPluginFile();
  if (!CFI_file_exists(file)) return ERROR_note("Unable to load Quorex plugin.");
  const int code = UFEXIT_run_user_function(file, {""}, "ufusr");
  mtClearStatusArea();
  if (code != 0) {
    ERROR_lprintf(
        "\nConnected mode setup not properly configured. Please check the setup document on "
        "quorex installation\n");
    return;
  }
  connection.SetConnectedMode(true);
}

void UI_ENAV_connect_to_quorex() { call_bridge("ON_QUERY_CONNECT_BRIDGE"); }
void UI_ENAV_open_harness_2d_view() { call_bridge("ON_QUERY_HARNESS_BRIDGE"); }

void UI_ENAV_read_from_quorex() {
  if (!UI_ENAV_is_quorex_connected_mode()) return;
  const MarkId mark = set_mark("Route List: Read from Quorex");
  const bool was_important = UNDO_KX_ask_mark_importance(mark);
  UNDO_KX_set_mark_importance(mark);
  try {
    read_into_work_part(mark);
  } catch (const KXS::Error::Exception& error) {
    if (error.ShouldRethrow() || !is_known_read_code(error.askCode())) throw;
    mtErrorDialog(Localize("ReadFromQuorexErrorTitle", "Read from Quorex", kUtilitiesContext),
                  ERROR_decode_translated(error.askCode()));
    update_on(mark);
    // The mark's importance goes back only after an error, as the command always did.
    UNDO_KX_restore_mark_importance(mark, was_important);
  }
}

void UI_ENAV_restore_quorex_context() {
  if (!UI_ENAV_is_quorex_connected_mode()) return;
  const std::string title =
      Localize("RestoreContextTitleMsg", "Restore Quorex Context", kUtilitiesContext);
  if (!quorex::ServiceFactory::GetConnectionService().IsConnected()) {
    return UI_ENAV_warn_quorex_login(title);
  }
  const quorex::UtilityService utility = quorex::ServiceFactory::GetUtilityService();
  const std::string context = utility.GetContext(CONTEXT_ask_work_part());
  if (equal_ignoring_case(context, kNoContext)) return UI_ENAV_warn_no_context(title);
  const std::string script = utility.GetRestoreContextScript(context);
  const std::optional<WebBrowser> browser = MT_ask_web_browser(WebBrowserId::kQuorex);
  if (!browser) {
    ERROR_assertion_failed("Always condition false: browser != nullptr");
    return;
  }
  browser->ExecuteScript(script);
  ERROR_lprintf(formatted("\nExecuting javascript in RestoreContextDiagram : %s\n", script));
  mtStatusArea(Localize("Restore Of Context Successful", "Restore context successful",
                        "Quorex Exchange -> Restore Context Workflow"));
}

void UI_ENAV_unlink_context_diagram() {
  if (!UI_ENAV_is_quorex_connected_mode()) return;
  const MarkId mark = set_mark("Route List: Unlink Context Diagram");
  const MarkImportanceScope importance{mark};
  route_manager().UnlinkContextDiagram(CONTEXT_ask_work_part());
  update_on(mark);
  mtStatusArea(Localize("Unlink Of Context Successful", "Unlink context successful",
                        "Quorex Exchange -> Unlink Context Workflow"));
}

void UI_ENAV_delete_bundle_solids() {
  const Tag part = CONTEXT_ask_work_part();
  if (!QuorexBundleDataManager::EstablishQuorexBundleDataManager(part)
           .AreQuorexBundleStocksPresent()) {
    return UIFW_display_error(ErrorCode::kRouteNoQuorexBundleStocks);
  }
  if (const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator()) {
    navigator->SelectAllNodes(false);
  }
  PSCM_remove_all_objects();
  const MarkId mark = set_mark("Route List: Delete Bundle Solids");
  const bool was_important = UNDO_KX_ask_mark_importance(mark);
  UNDO_KX_set_mark_importance(mark);
  try {
    route_manager().DeleteBundleSolids(part);
    update_on(mark);
  } catch (const KXS::Error::Exception& error) {
    if (error.ShouldRethrow()) throw;
    UNDO_KX_restore_mark_importance(mark, was_important);
    error.Report();
  }
}
