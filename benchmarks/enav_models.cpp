#include "enav_models.h"

#include <algorithm>

#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/routing.h"
#include "host/system/text.h"
#include "player.h"
#include "system/store.h"

namespace bench {
namespace {

constexpr int kHarnesses = 20;
constexpr double kStep = 100;
constexpr char kPlug[] = "plug_2p";

// A connector of the harness with the pins 1 to `pins`.
void add_connector(const std::string& id, const std::string& harness, int pins,
                   const std::string& nickname) {
  std::string action = formatted("connector %s in %s pins", id, harness);
  for (int pin = 1; pin <= pins; ++pin) action += formatted(" %d", pin);
  perform(action + " as " + nickname);
}

}  // namespace

void build_harness_wires(int wires) {
  const int harnesses = std::min(kHarnesses, wires);  // a tiny run has fewer
  const int per_harness = wires / harnesses;
  for (int h = 0; h < harnesses; ++h) {
    const std::string harness = formatted("h%d_%d", h, wires);
    perform(formatted("harness H%d as %s", h, harness));
    const std::string from = formatted("ja%d_%d", h, wires);
    const std::string to = formatted("jb%d_%d", h, wires);
    add_connector(formatted("JA%d", h), harness, per_harness, from);
    add_connector(formatted("JB%d", h), harness, per_harness, to);
    for (int pin = 1; pin <= per_harness; ++pin) {
      const int wire = h * per_harness + pin - 1;
      perform(formatted("connection W%d from %s %d to %s %d in %s as w%d_%d", wire, from, pin, to,
                        pin, harness, wire, wires));
    }
  }
  perform("update");
}

void build_shared_connectors(int connectors) {
  const std::string first = formatted("ha_%d", connectors);
  const std::string second = formatted("hb_%d", connectors);
  perform("harness HA as " + first);
  perform("harness HB as " + second);
  for (int k = 0; k < connectors; ++k) {
    perform(formatted("component %s at %g 0 0 as plug%d_%d", kPlug, kStep * k, k, connectors));
    const std::string connector = formatted("j%d_%d", k, connectors);
    perform(formatted("connector J%d in %s in %s pins 1 as %s", k, first, second, connector));
    perform(formatted("connector-part %s %s", connector, kPlug));
  }
  perform("update");
}

// Routing each wire through the harness operations would search the same one segment for every
// wire: the model is what they leave.
void build_routed_wires(int wires) {
  namespace electrical = KXS::Routing::Electrical;
  build_harness_wires(wires);
  perform(formatted("path 0 0 0 %g 0 0 as trunk_%d", kStep, wires));
  const Tags segments{host::find_nicknamed(formatted("trunk_%d.1", wires))};
  for (int wire = 0; wire < wires; ++wire) {
    const Tag device = host::find_nicknamed(formatted("w%d_%d", wire, wires));
    electrical::RouteAlongSegments(device, electrical::RouteLevel::kPin, segments,
                                   electrical::kRoutedAutomatically);
    electrical::SetMultiplier(electrical::GetLogicalConnections(device).front(), "1");
  }
  perform("update");
}

}  // namespace bench
