// Verbs that show how the electrical connections are routed.
#include "console/fixtures.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/routing.h"
#include "host/system/objects.h"
#include "host/system/text.h"

namespace console {
namespace {

namespace electrical = KXS::Routing::Electrical;

// The segments of each device's route, from its From end on.
void show_routes(Words& words) {
  std::vector<std::string> lines;
  for (const Tag device : words.objects()) {
    const std::string route = electrical::IsRouted(device)
                                  ? "along " + host::labels_of(electrical::AskRouteSegments(device))
                                  : "unrouted";
    lines.push_back(om::label(device) + ": " + route);
  }
  print_all(lines);
}

// The texts from which a routed connection's cut length is worked out.
void set_cut_factors(Words& words) {
  const Tag connection = host::first_of(electrical::GetLogicalConnections(words.object()));
  if (!connection) throw host::Refusal{"that device realises no connection"};
  electrical::SetMultiplier(connection, words.text());
  electrical::SetOffset(connection, words.text());
}

const Verb kVerbs[] = {
    {"unassign-connector", "CONNECTOR...", "take connectors off their components",
     [](Words& words) {
       for (const Tag connector : words.objects()) electrical::UnassignConnector(connector);
     }},
    {"cut-factors", "DEVICE MULTIPLIER OFFSET",
     "give the connection's multiplier and offset of its cut length", set_cut_factors},
    {"show routes", "DEVICE...", "list the segments along which each connection is routed",
     show_routes},
};

}  // namespace
}  // namespace console
