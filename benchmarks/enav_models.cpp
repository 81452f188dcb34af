/*
 * Builds the models of the electrical cases by sending text actions to `perform`, with a few
 * direct calls to the host where an action would cost too much. Holders come before what refers to
 * them: harnesses, then connectors, then the connections between their pins. Nicknames end in the
 * model's size, and those of the shared helpers begin with a model prefix, so that several models
 * can exist side by side. The cases and floors find objects by these exact names, so a change to a
 * pattern here must be made there as well. The last two functions open both navigators on a model
 * and close them again.
 */
#include "enav_models.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/routing.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"
#include "system/store.h"

namespace bench {
namespace {

constexpr int kHarnesses = 20;
constexpr double kStep = 100;
constexpr char kPlug[] = "plug_2p";
constexpr int kNetworkSegments = 2'000;
constexpr int kPlugsOnTheLine = 100;
// Also the number of line plugs that wires start from in build_routing_network, so it must stay
// below kPlugsOnTheLine for the next plug along to exist.
constexpr int kStrayPlugs = 50;
constexpr double kStrayOffset = 5'000;  // from the line, where no segment goes
constexpr double kTerminalSpacing = 2;

// A connector on the component with the pins 1 to `pins`.
void add_assigned_connector(const std::string& id, const std::string& harness,
                            const std::string& component, int pins, const std::string& nickname) {
  std::string action = formatted("connector %s in %s on %s pins", id, harness, component);
  for (int pin = 1; pin <= pins; ++pin) action += formatted(" %d", pin);
  perform(action + " as " + nickname);
}

// A connector with the pins 1 to `pins`, in the harness unless it is empty.
void add_connector(const std::string& id, const std::string& harness, int pins,
                   const std::string& nickname) {
  // With no harness the " in ..." part drops out of the action altogether.
  std::string action =
      formatted("connector %s%s pins", id, harness.empty() ? "" : " in " + harness);
  for (int pin = 1; pin <= pins; ++pin) action += formatted(" %d", pin);
  perform(action + " as " + nickname);
}

// Whether a harness holds the connectors of its wires.
enum class Connectors { kInTheHarness, kOutside };

// `wires` wires spread evenly over `harnesses` harnesses, each harness with two connectors whose
// pins the wires join one to one. The nicknames begin with `model`, since several models have
// wires of the same number.
void add_wires_in_harnesses(const std::string& model, int wires, int harnesses,
                            Connectors connectors = Connectors::kInTheHarness) {
  // Rounded up, so that the last wires still find a pin: 1,010 wires over 20 harnesses need 51
  // pins, though half of the harnesses use just 50. `harnesses` must not be zero.
  const int pins = (wires + harnesses - 1) / harnesses;
  for (int h = 0; h < harnesses; ++h) {
    const std::string harness = formatted("%sh%d_%d", model, h, wires);
    perform(formatted("harness H%d as %s", h, harness));
    const std::string holder = connectors == Connectors::kInTheHarness ? harness : "";
    add_connector(formatted("JA%d", h), holder, pins, formatted("%sja%d_%d", model, h, wires));
    add_connector(formatted("JB%d", h), holder, pins, formatted("%sjb%d_%d", model, h, wires));
  }
  for (int wire = 0; wire < wires; ++wire) {
    // Wires are dealt out in turn: with 20 harnesses, wire 45 goes to harness 5 and joins pin 3 of
    // JA5 to pin 3 of JB5. No two wires get the same harness and pin.
    const int h = wire % harnesses;
    const int pin = wire / harnesses + 1;
    perform(formatted("connection W%d from %sja%d_%d %d to %sjb%d_%d %d in %sh%d_%d as %sw%d_%d",
                      wire, model, h, wires, pin, model, h, wires, pin, model, h, wires, model,
                      wire, wires));
  }
  perform("update");
}

// Five wires make five harnesses of one wire each, so none stands empty. At least one wire is
// needed, as zero harnesses would have add_wires_in_harnesses divide by zero.
int harnesses_for(int wires) { return std::min(kHarnesses, wires); }  // a tiny run has fewer

// `connectors` plugs in a row and as many connectors of one pin, each in every harness named and
// asking for a plug by the part's name. The nicknames begin with `model`.
void add_connectors_for_plugs(const std::string& model, int connectors,
                              const std::vector<std::string>& harnesses) {
  // Collects one " in ..." for each harness, so that a single connector is created as a member of
  // all of them rather than one connector per harness.
  std::string parents;
  for (const std::string& name : harnesses) {
    const std::string harness = formatted("%s%s_%d", model, name, connectors);
    perform(formatted("harness %s as %s", name, harness));
    parents += " in " + harness;
  }
  for (int k = 0; k < connectors; ++k) {
    perform(
        formatted("component %s at %g 0 0 as %splug%d_%d", kPlug, kStep * k, model, k, connectors));
    const std::string connector = formatted("%sj%d_%d", model, k, connectors);
    perform(formatted("connector J%d%s pins 1 as %s", k, parents, connector));
    perform(formatted("connector-part %s %s", connector, kPlug));
  }
  perform("update");
}

}  // namespace

void build_harness_wires(int wires) { add_wires_in_harnesses("hw", wires, harnesses_for(wires)); }

void build_wires_in_one_harness(int wires) {
  // The connectors stay outside, so the members of H0 are its wires alone and deleting the harness
  // leaves the connectors.
  add_wires_in_harnesses("oh", wires, 1, Connectors::kOutside);
}

void build_shared_connectors(int connectors) {
  // Two harnesses give each connector two rows in the component list but still one device, which
  // is what the assignment has to sort out.
  add_connectors_for_plugs("sh", connectors, {"HA", "HB"});
}

void build_connectors_for_plugs(int connectors) {
  add_connectors_for_plugs("fp", connectors, {"HA"});
}

// Routing each wire through the harness operations would search the same one segment for every
// wire: the model is what they leave.
void build_routed_wires(int wires) {
  namespace electrical = KXS::Routing::Electrical;
  add_wires_in_harnesses("rt", wires, harnesses_for(wires));
  perform(formatted("path 0 0 0 %g 0 0 as trunk_%d", kStep, wires));
  // The path has two points and so one segment, of length 100, which all wires share; the tag is
  // looked up once, ahead of the loop.
  const Tags segments{host::find_nicknamed(formatted("trunk_%d.1", wires))};
  for (int wire = 0; wire < wires; ++wire) {
    // "rtw" is the prefix passed above followed by the helper's "w"; the two must change together.
    const Tag device = host::find_nicknamed(formatted("rtw%d_%d", wire, wires));
    electrical::RouteAlongSegments(device, electrical::RouteLevel::kPin, segments,
                                   electrical::kRoutedAutomatically);
    electrical::SetMultiplier(electrical::GetLogicalConnections(device).front(), "1");
  }
  perform("update");
}

void build_displayed_wires(int wires) {
  add_wires_in_harnesses("dw", wires, harnesses_for(wires));
  for (int wire = 0; wire < wires; ++wire) {
    const std::string stock = formatted("s%d_%d", wire, wires);
    // The paths run side by side, wire 3 from (300, 0) to (300, 100), and share no segment, so a
    // picked segment stands for one wire.
    perform(
        formatted("path %g 0 0 %g %g 0 stock P25 as %s", kStep * wire, kStep * wire, kStep, stock));
    // The route needs the stock's path, and the display tag needs the route, to link it to the
    // wire's device.
    perform(formatted("wire %s as route%d_%d", stock, wire, wires));
    perform(formatted("display-tag dww%d_%d route%d_%d", wire, wires, wire, wires));
  }
  perform("update");
}

void build_wires_and_a_plug(int wires) {
  add_wires_in_harnesses("wp", wires, harnesses_for(wires));
  // Placed under a nickname because the case makes this component the work part and then switches
  // back.
  perform(formatted("component %s at 0 0 0 as work_plug_%d", kPlug, wires));
}

void build_multiport(int terminals) {
  const std::string multi_port = formatted("mp_%d", terminals);
  perform("port multi 0 0 0 1 0 0 as " + multi_port);
  // Counted from 1, since a terminal 0 would lie on the multi-port itself. Terminal 1 is at y = 2
  // and terminal 100 at y = 200.
  for (int k = 1; k <= terminals; ++k) {
    const std::string terminal = formatted("t%d_%d", k, terminals);
    perform(formatted("port terminal %s 0 %g 0 1 0 0 as %s", multi_port, kTerminalSpacing * k,
                      terminal));
    perform(formatted("charx %s UNIQUE_ID %d", terminal, k));
  }
  // Starts at the multi-port's position and runs in its direction, along x.
  perform(formatted("path 0 0 0 %g 0 0", kStep));
  perform("update");
}

void build_routing_network(int wires) {
  std::string line = "path";
  // One point more than segments: 2,001 points make 2,000 segments. The farthest is at 200,000,
  // within the six significant digits that %g prints.
  for (int i = 0; i <= kNetworkSegments; ++i) line += formatted(" %g 0 0", kStep * i);
  perform(line + formatted(" as net_%d", wires));
  const std::string harness = formatted("hr_%d", wires);
  perform("harness HR as " + harness);
  // Pins are used up to (wires - 1) / 50 + 1, which this never falls short of: 500 wires use pins
  // 1 to 10 of 11.
  const int pins = wires / kStrayPlugs + 1;
  // A plug every 20 segments, that is every 2,000 units; the last sits at 198,000, still on the
  // line.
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
    // Odd pins lead to the next plug on the line, 20 segments away, and even pins to a stray plug
    // that no segment reaches. Wire 10 goes from JL10 to JL11 on pin 1, wire 60 from JL10 to JS10
    // on pin 2. Of 500 wires, 250 can be routed.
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
    // Every crossing is a point of both paths, so the lines meet at segment ends. Ten cells give
    // 11 paths each way and 220 segments.
    for (int i = 0; i <= cells; ++i) {
      along_x += formatted(" %g %g 0", kStep * i, kStep * k);
      along_y += formatted(" %g %g 0", kStep * k, kStep * i);
    }
    perform(along_x);
    perform(along_y);
  }
  const std::string harness = formatted("hm_%d", cells);
  perform("harness HM as " + harness);
  // The plugs sit at opposite corners, so a shortest way takes 2 * cells segments, and there are
  // many of equal length.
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

namespace bench {

void open_navigators_on_wires(int wires) {
  // The model comes before the mark, so that the undo on closing takes back the navigators and not
  // the model.
  use_model("navigated_wires", wires, build_harness_wires, "electrical");
  play({"mark \"Before the navigators\"", "navigator open ELECCONNNAV",
        "tree background \"Expand All\"", "navigator open ELECCOMPNAV",
        "tree background ELECCOMPNAV \"Expand All\""});
}

// One undo reaches the mark set before the first navigator, provided that whatever was done since
// under marks of its own has been undone.
void close_navigators_on_wires() { perform("undo"); }

}  // namespace bench
