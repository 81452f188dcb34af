/*
 * Builds the piping and association models with console commands. Commands find objects by
 * nickname, so whatever creates an object comes before whatever refers to it, and the cases spell
 * some of the same names: a pattern changed here must change there too. Runs also need names on
 * their ports, which are set directly in the host, and the markers are left by playing the rule
 * dialogs themselves.
 */
#include "piping_models.h"

#include "host/routing/ports.h"
#include "host/system/text.h"
#include "player.h"
#include "system/store.h"

namespace bench {
namespace {

// Both the length of a stock and the spacing of the models, so stocks set side by side along X
// meet end to end.
constexpr double kStep = 100;
constexpr int kRepeatEvery = 100;  // one component in a hundred repeats a number
constexpr int kStocksPerRun = 5;
constexpr int kTargetsPerAssociation = 10;

std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

void add_flange(double x, double y, const std::string& nickname) {
  perform(formatted("component flange at %g %g 0 z 1 0 0 x 0 0 1 as %s", x, y, nickname));
}

// One stock along X from (x, y, 0), kStep long.
void add_stock(double x, double y, const std::string& nickname) {
  perform("path" + point(x, y, 0) + point(x + kStep, y, 0) + " stock P25 as " + nickname);
}

// The port at the end of a stock along X.
Tag end_port(const std::string& stock) {
  // Relies on the host listing the port at the path's end last, and on the stock having ports at
  // all: back() of an empty list is undefined.
  return ROUTE_ask_object_ports(host::find_nicknamed(stock)).back();
}

}  // namespace

void set_piping_preferences() {
  perform("preference PIPING_PASS_COMPONENT_ATTRIBUTE piping_comp");
  perform("preference PIPING_PASS_NS_ATTRIBUTE_PREFIX nps");
  perform("preference PIPING_PASS_PORT_NAME_PREFIX p");
  perform("preference PIPING_REPORT_DEFINITIONS NPS");
}

void build_counted_components(int components) {
  perform("counter Pipe 1 999999 1 0");
  for (int k = 0; k < components; ++k) {
    const std::string nickname = formatted("c%d_%d", k, components);
    add_flange(kStep * k, 0, nickname);
    // Component 1 gets 0 and component 101 gets 100, while 2 keeps 2; so 2,000 components hold 20
    // repeated numbers.
    const int number = k % kRepeatEvery == 1 ? k - 1 : k;
    perform(formatted("charx %s COUNTER_TYPE Pipe REFERENCE_ID %d", nickname, number));
  }
}

void build_piping_runs(int runs) {
  for (int k = 0; k < runs; ++k) {
    // Each run has a Y of its own, so that stocks of different runs do not touch.
    const double y = kStep * k;
    std::string members;
    for (int j = 0; j < kStocksPerRun; ++j) {
      // The x keeps the two indices apart: without it, run 1 stock 11 and run 11 stock 1 would
      // share a name.
      const std::string stock = formatted("s%dx%d_%d", k, j, runs);
      add_stock(kStep * j, y, stock);
      members += " " + stock;
    }
    const std::string run = formatted("R%d_%d", k, runs);
    perform("run " + run + members);
    // A console's search by place would visit the whole model for each port.
    host::set_nickname(end_port(formatted("s%dx0_%d", k, runs)), formatted("from%d_%d", k, runs));
    // With five stocks this is stock 3, which ends at x = 400, where the last one starts.
    host::set_nickname(end_port(formatted("s%dx%d_%d", k, kStocksPerRun - 2, runs)),
                       formatted("to%d_%d", k, runs));
    perform(formatted("run-items %s from from%d_%d", run, k, runs));
    perform(formatted("run-items %s to to%d_%d", run, k, runs));
  }
  // One connect for the whole model, after the last run is laid out.
  perform("connect");
}

void build_placeholders(int components) {
  for (int k = 0; k < components; ++k) {
    const std::string nickname = formatted("c%d_%d", k, components);
    add_flange(kStep * k, 0, nickname);
    perform(formatted("attribute %s SPEC \"[@SPEC]\"", nickname));
    // Odd components get a note on DIA, which leaves their SPEC unreferenced: 500 placeholders to
    // remove out of 1,000.
    const char* referenced = k % 2 == 0 ? "SPEC" : "DIA";
    perform(formatted("note %g 50 0 \"<W!{%s}@%s>\"", kStep * k, nickname, referenced));
  }
}

void build_markers(int components) {
  set_piping_preferences();  // the rules below need them, whether the case or its floor comes first
  perform("counter Pipe 1 999999 1 0");
  for (int k = 0; k < components; ++k) {
    const std::string nickname = formatted("c%d_%d", k, components);
    add_flange(kStep * k, 0, nickname);
    // One number for all of them, so that the uniqueness check below has each component to mark.
    perform(formatted("charx %s COUNTER_TYPE Pipe REFERENCE_ID 1", nickname));
  }
  play({"press KX_ROUTE_LGCL_RULES", "push \"Non-Run Stock or Component Parts\"",
        "set Components on", "ok", "push \"No More Messages\""});
  // The same check as the timed one in the cases, but with no undo after it: here the markers are
  // meant to stay.
  play({"press KX_ROUTE_LGCL_RULES", "push \"Non-Unique Counter Values\"", "push Pipe",
        "push \"No More Messages\""});
}

void build_associations(int associations) {
  for (int a = 0; a < associations; ++a) {
    const double x = kStep * a;
    const std::string control = formatted("ctl%d_%d", a, associations);
    perform("path" + point(x, 0, 0) + point(x, kStep, 0) + " as " + control);
    std::string targets;
    for (int j = 0; j < kTargetsPerAssociation; ++j) {
      const std::string target = formatted("t%dx%d_%d", a, j, associations);
      // Targets start at y = 200, clear of the control, which ends at y = 100.
      add_stock(x, kStep * (j + 2), target);
      targets += " " + target;
    }
    // Numbers count from 1, and the cases open the menu of LAO_1. Each target brings its own
    // leading space, so none stands before the last %s.
    perform(formatted("association LAO_%d %s.1%s", a + 1, control, targets));
  }
  // Leaves a gap after the last targets: with 200 associations these end at x = 20,000 and the
  // free objects start at 20,100.
  const double beyond = kStep * (associations + 1);
  perform("path" + point(beyond, 0, 0) + point(beyond, kStep, 0) +
          formatted(" as free_%d", associations));
  for (int k = 0; k < associations / 2; ++k) {
    add_stock(beyond, kStep * (k + 2), formatted("free%d_%d", k, associations));
  }
}

}  // namespace bench
