// Calls what the navigators' file exchange offers the other routing libraries.
#include "console/fixtures.h"
#include "lumvar/electrical_exchange.h"

namespace {

using console::Words;
namespace exported = KXS::RoutingUI::Electrical;

const console::Verb kVerbs[] = {
    {"export-to-component-file", "FILE",
     "write the connection navigator's selection as a component list, as another library asks",
     [](Words& words) {
       const std::string file = words.text();
       console::run_audited([&] { exported::UI_ENAV_export_elec_to_cmp_file(file.c_str()); });
     }},
    {"show has-selected-node", "TYPE",
     "whether a navigator has a selection, as another library asks",
     [](Words& words) {
       const int type = std::stoi(words.text());
       console::run_audited(
           [&] { host::notice(exported::UI_ENAV_hasSelectedNode(type) ? "yes" : "no"); });
     }},
};

}  // namespace
