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
constexpr int kNetworkSegments = 2'000;
constexpr int kPlugsOnTheLine = 100;
constexpr int kStrayPlugs = 50;
constexpr double kStrayOffset = 5'000;  // from the line, where no segment goes

// A connector on the component with the pins 1 to `pins`.
void add_assigned_connector(const std::string& id, const std::string& harness,
                            const std::string& component, int pins, const std::string& nickname) {
  std::string action = formatted("connector %s in %s on %s pins", id, harness, component);
  for (int pin = 1; pin <= pins; ++pin) action += formatted(" %d", pin);
  perform(action + " as " + nickname);
}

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
  const int pins = (wires + harnesses - 1) / harnesses;
  for (int h = 0; h < harnesses; ++h) {
    const std::string harness = formatted("h%d_%d", h, wires);
    perform(formatted("harness H%d as %s", h, harness));
    add_connector(formatted("JA%d", h), harness, pins, formatted("ja%d_%d", h, wires));
    add_connector(formatted("JB%d", h), harness, pins, formatted("jb%d_%d", h, wires));
  }
  for (int wire = 0; wire < wires; ++wire) {
    const int h = wire % harnesses;
    const int pin = wire / harnesses + 1;
    perform(formatted("connection W%d from ja%d_%d %d to jb%d_%d %d in h%d_%d as w%d_%d", wire, h,
                      wires, pin, h, wires, pin, h, wires, wire, wires));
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

void build_displayed_wires(int wires) {
  build_harness_wires(wires);
  for (int wire = 0; wire < wires; ++wire) {
    const std::string stock = formatted("s%d_%d", wire, wires);
    perform(
        formatted("path %g 0 0 %g %g 0 stock P25 as %s", kStep * wire, kStep * wire, kStep, stock));
    perform(formatted("wire %s as rw%d_%d", stock, wire, wires));
    perform(formatted("display-tag w%d_%d rw%d_%d", wire, wires, wire, wires));
  }
  perform("update");
}

void build_wires_and_a_plug(int wires) {
  build_harness_wires(wires);
  perform(formatted("component %s at 0 0 0 as work_plug_%d", kPlug, wires));
}

void build_routing_network(int wires) {
  std::string line = "path";
  for (int i = 0; i <= kNetworkSegments; ++i) line += formatted(" %g 0 0", kStep * i);
  perform(line + formatted(" as net_%d", wires));
  const std::string harness = formatted("hr_%d", wires);
  perform("harness HR as " + harness);
  const int pins = wires / kStrayPlugs + 1;
  const int spacing = kNetworkSegments / kPlugsOnTheLine;
  for (int plug = 0; plug < kPlugsOnTheLine; ++plug) {
    const std::string component = formatted("line_plug%d_%d", plug, wires);
    perform(formatted("component %s at %g 0 0 as %s", kPlug, kStep * spacing * plug, component));
    add_assigned_connector(formatted("JL%d", plug), harness, component, pins,
                           formatted("jl%d_%d", plug, wires));
  }
  for (int plug = 0; plug < kStrayPlugs; ++plug) {
    const std::string component = formatted("stray_plug%d_%d", plug, wires);
    perform(
        formatted("component %s at %g %g 0 as %s", kPlug, kStep * plug, kStrayOffset, component));
    add_assigned_connector(formatted("JS%d", plug), harness, component, pins,
                           formatted("js%d_%d", plug, wires));
  }
  for (int wire = 0; wire < wires; ++wire) {
    const int from = wire % kStrayPlugs;
    const int pin = wire / kStrayPlugs + 1;
    const bool routable = pin % 2 == 1;
    const std::string to =
        routable ? formatted("jl%d_%d", from + 1, wires) : formatted("js%d_%d", from, wires);
    perform(formatted("connection W%d from jl%d_%d %d to %s %d in %s", wire, from, wires, pin, to,
                      pin, harness));
  }
  perform("update");
}

void build_mesh(int cells) {
  const double side = kStep * cells;
  for (int k = 0; k <= cells; ++k) {
    std::string along_x = "path";
    std::string along_y = "path";
    for (int i = 0; i <= cells; ++i) {
      along_x += formatted(" %g %g 0", kStep * i, kStep * k);
      along_y += formatted(" %g %g 0", kStep * k, kStep * i);
    }
    perform(along_x);
    perform(along_y);
  }
  const std::string harness = formatted("hm_%d", cells);
  perform("harness HM as " + harness);
  perform(formatted("component %s at 0 0 0 as mesh_plug_%d", kPlug, cells));
  perform(formatted("component %s at %g %g 0 as mesh_socket_%d", kPlug, side, side, cells));
  add_assigned_connector("JM1", harness, formatted("mesh_plug_%d", cells), 1,
                         formatted("jm1_%d", cells));
  add_assigned_connector("JM2", harness, formatted("mesh_socket_%d", cells), 1,
                         formatted("jm2_%d", cells));
  perform(formatted("connection WM from jm1_%d 1 to jm2_%d 1 in %s as wm_%d", cells, cells, harness,
                    cells));
  perform("update");
}

}  // namespace bench
