// Calls what the navigators' file exchange offers the other routing libraries.
#include "console/fixtures.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/system/errors.h"
#include "lumvar/electrical_exchange.h"
#include "rlist/file_exchange.h"

namespace {

using console::Words;
namespace exported = KXS::RoutingUI::Electrical;
using KXS::Routing::Electrical::ImportMode;
using KXS::Routing::Electrical::ListType;

// Ties the words typed in a scenario to the list types; import_list turns the result into the
// choice between two methods of the route manager.
constexpr host::Spelling<ListType> kLists[] = {
    {ListType::kConnections, "connections"},
    {ListType::kComponents, "components"},
};

constexpr host::Spelling<ImportMode> kModes[] = {
    {ImportMode::kUpdate, "update"},
    {ImportMode::kMerge, "merge"},
    {ImportMode::kAppend, "append"},
};

// What Import Route List File hands the route manager once the user has chosen the file.
void import_list(Words& words) {
  // Each read takes the next word, so these four must stay in the order of the verb's usage: list,
  // mode, file, format.
  const bool connections = console::expect<ListType>(words, kLists) == ListType::kConnections;
  const ImportMode mode = console::expect<ImportMode>(words, kModes);
  const std::string file = words.text();
  const std::string format = words.text();
  console::run_audited([&] {
    const auto manager = journaled<VQOpen::Routing::RouteManager>();
    const Tag part = CONTEXT_ask_work_part();
    // Caught inside the audited call, so that an exception of this type becomes a line of the
    // transcript; exceptions of other types pass on.
    try {
      // Both methods take the same arguments; the list word alone decides which one runs.
      const ErrorCode result = connections ? manager.ImportConnectionList(part, file, mode, format)
                                           : manager.ImportComponentList(part, file, mode, format);
      // Success prints nothing, so a transcript without a result line or a "raised" line means
      // kOk.
      if (result != ErrorCode::kOk) host::notice(formatted("result %d", static_cast<int>(result)));
    } catch (const KXS::Error::Exception& error) {
      host::notice(formatted("raised: %s", error.what()));
    }
  });
}

// Each entry holds the verb's words, its operands, a help text and the function that reads those
// operands.
const console::Verb kVerbs[] = {
    {"import-list", "connections|components update|merge|append FILE FORMAT",
     "read a route-list file into the work part through the route manager", import_list},
    {"export-to-component-file", "FILE",
     "write the connection navigator's selection as a component list, as another library asks",
     [](Words& words) {
       // The string has to outlive the call, because the exported function gets a bare pointer
       // into it.
       const std::string file = words.text();
       console::run_audited([&] { exported::UI_ENAV_export_elec_to_cmp_file(file.c_str()); });
     }},
    {"import-legacy-file", "MODE FILE LIST_TYPE",
     "read a route-list file into a list as another library asks, and show the result",
     [](Words& words) {
       // Mode and list type are typed as numbers here, not as the words of import-list, so values
       // without an enumerator can be passed too. std::stoi throws when the word does not start
       // with a number.
       const int mode = std::stoi(words.text());
       const std::string file = words.text();
       const int list_type = std::stoi(words.text());
       console::run_audited([&] {
         // The cast does not check the range; the number reaches the function as it was typed.
         const ErrorCode result =
             UI_RLIST_import_legacy_file(static_cast<ImportMode>(mode), file, list_type);
         // Shown on success as well, unlike in import_list, because the returned code is what this
         // verb is for.
         host::notice(formatted("result %d", static_cast<int>(result)));
       });
     }},
    {"show has-selected-node", "TYPE",
     "whether a navigator has a selection, as another library asks",
     [](Words& words) {
       // The type is passed on as a plain number, without a check against known navigators.
       const int type = std::stoi(words.text());
       console::run_audited(
           [&] { host::notice(exported::UI_ENAV_hasSelectedNode(type) ? "yes" : "no"); });
     }},
};

}  // namespace
