#include "enav_models.h"

#include "host/system/text.h"
#include "player.h"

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
  const int per_harness = wires / kHarnesses;
  for (int h = 0; h < kHarnesses; ++h) {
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
}

}  // namespace bench
