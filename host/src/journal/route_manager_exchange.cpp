// The route manager's exports and imports of route-list and electrical exchange files.
#include "host/journal/route_manager.h"
#include "host/routing/electrical/exchange.h"
#include "host/routing/electrical/list_files.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/quorex_bundles.h"
#include "host/system/environment.h"
#include "journal/call_text.h"
#include "routing/model/stock.h"
#include "system/settings.h"

namespace VQOpen::Routing {
namespace {

using KXS::Routing::Electrical::ImportMode;
using KXS::Routing::Electrical::ListType;

// Name of the customer default that ExportRoutingNetlist looks up.
constexpr char kUnusedTopologyDefault[] = "RTE_ElectricalExportZEQXMLUnusedTopology";

}  // namespace

ErrorCode RouteManager::ExportConnectionList(Tag part, const std::string& file,
                                             const std::string& format) const {
  // The part is recorded in the journal but not passed to the exporter, which receives the file,
  // the list type and the format. The other three connection and component list operations treat
  // their part in the same way.
  note(host::journal_call("ExportConnectionList", part, file, format));
  return ELEC_export_legacy_file(file, ListType::kConnections, {}, format);
}

ErrorCode RouteManager::ExportComponentList(Tag part, const std::string& file,
                                            const std::string& format) const {
  note(host::journal_call("ExportComponentList", part, file, format));
  // Differs from the connection list export in the list type alone, so a change to how one is
  // exported usually belongs in both.
  return ELEC_export_legacy_file(file, ListType::kComponents, {}, format);
}

ErrorCode RouteManager::ImportConnectionList(Tag part, const std::string& file, ImportMode mode,
                                             const std::string& format) const {
  note(host::journal_call("ImportConnectionList", part, file, mode, format));
  // The mode is handed on unchanged, and the importer's code goes straight back to the caller, who
  // has to check it.
  return ELEC_import_legacy_file(file, ListType::kConnections, mode, format);
}

ErrorCode RouteManager::ImportComponentList(Tag part, const std::string& file, ImportMode mode,
                                            const std::string& format) const {
  note(host::journal_call("ImportComponentList", part, file, mode, format));
  return ELEC_import_legacy_file(file, ListType::kComponents, mode, format);
}

void RouteManager::ExportZeqxml(Tag part, const std::string& file) const {
  note(host::journal_call("ExportZeqxml", part, file));
  // Export names the part to read from. No status is returned, unlike the list exports above.
  KXS::Routing::Electrical::ROUTE_zeqxml_export_elec_data(part, file, "", "");
}

void RouteManager::ImportZeqxml(Tag part, const std::string& file, ImportMode mode) const {
  note(host::journal_call("ImportZeqxml", part, file, mode));
  // The import call takes just the file and the mode, so the part given here shows up in the
  // journal line and nowhere else.
  KXS::Routing::Electrical::ROUTE_zeqxml_import_elec_data(file, mode);
}

void RouteManager::ExportRoutingNetlist(Tag part, NetlistKind kind, const std::string& file) const {
  note(host::journal_call("ExportRoutingNetlist", part, kind, file));
  // The customer default is asked for at each export, so a changed setting takes effect on the
  // next call. When the default is not defined, value_or makes it false.
  ROUTE_export_routing_netlist(part, file,
                               ask_customer_default_bool(kUnusedTopologyDefault).value_or(false));
}

void RouteManager::ExportXml(Tag part, const std::string& file) const {
  note(host::journal_call("ExportXml", part, file));
  ROUTE_export_xml_file(part, file);
}

// Sets up the bundle data manager for the part, but only when the current application view has
// create_bundles_on_read switched on. With the flag off, the call does nothing after the fault
// point.
void RouteManager::ReadFromQuorex(Tag part) const {
  note(host::journal_call("ReadFromQuorex", part));
  host::fault_point("ReadFromQuorex");
  if (ROUTE_ask_app_view_electrical_flags(ROUTE_ask_current_app_view()).create_bundles_on_read) {
    KXS::Routing::Electrical::QuorexBundleDataManager::EstablishQuorexBundleDataManager(part);
  }
}

void RouteManager::UnlinkContextDiagram(Tag part) const {
  note(host::journal_call("UnlinkContextDiagram", part));
  host::fault_point("UnlinkContextDiagram");
}

// Gathers the stocks of the part, strikes out those that are not Quorex bundles and deletes the
// rest. The list is a copy, so erasing from it does not touch the model.
void RouteManager::DeleteBundleSolids(Tag part) const {
  note(host::journal_call("DeleteBundleSolids", part));
  host::fault_point("DeleteBundleSolids");
  Tags bundles = om::objects_in<host::Stock>(part);
  std::erase_if(bundles,
                [](Tag stock) { return !KXS::Routing::Electrical::IsQuorexBundleStock(stock); });
  // DeleteObjects writes a journal line of its own and runs an update, so a call that finds
  // bundles leaves two lines in the journal. With no bundles, both the second line and the update
  // are skipped.
  if (!bundles.empty()) DeleteObjects(part, bundles);
}

}  // namespace VQOpen::Routing
