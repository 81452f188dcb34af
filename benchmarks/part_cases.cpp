// The cases of replacing parts and stock and of qualifying a part: a part of the connected valves
// replaced, the part's stock data checked as Qualify Part closes, and the multi-port's names made
// by Sequential Names.
#include <string>
#include <vector>

#include "cases.h"
#include "floors.h"
#include "host/system/text.h"
#include "models.h"
#include "part_floors.h"
#include "player.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr double kStep = 100;
// Of the connected valves, both of every fifth pair are replaced: a tenth of them.
constexpr int kReplacedPairEvery = 5;
// Of the stocks, each tenth shares one stock data.
constexpr int kStocksPerStockData = 10;

std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

// Repeats `steps` as the timed work.
std::function<void(benchmark::State&)> timed(const std::string& model, const Builder& build,
                                             std::function<Steps(int)> steps) {
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build);
    const Steps once = steps(size);
    for (auto _ : state) play(once);
  };
}

// `size` valves in pairs, a ball valve on the outlet of a gate valve in each, their ports
// connected; the two of every fifth pair are chosenK_N, K from 0.
void build_some_chosen_valves(int valves) {
  int chosen = 0;
  for (int pair = 0; pair < valves / 2; ++pair) {
    const double x = 1000.0 * pair;
    const bool is_chosen = pair % kReplacedPairEvery == 0;
    for (const auto& [valve, z] : {std::pair{"gate_valve", 0}, std::pair{"ball_valve", 60}}) {
      perform(formatted("component %s at %g 0 %d", valve, x, z) +
              (is_chosen ? formatted(" as chosen%d_%d", chosen++, valves) : ""));
    }
  }
  perform("connect");
}

// One fitting port, and `size` stocks of one segment each, every kStocksPerStockData of them on
// a stock data of their own that no library entry describes.
void build_stocks_on_many_stock_data(int stocks) {
  perform("port 0 -100 0 0 0 1");
  for (int i = 0; i < stocks; ++i) {
    perform("path" + point(kStep * i, 0, 0) + point(kStep * i, kStep, 0) +
            formatted(" stock SD%d", i / kStocksPerStockData));
  }
}

// A multi-port plug_N with `size` terminals that have no port yet, T1_N to TN_N.
void build_named_terminals(int terminals) {
  perform(formatted("port multi 0 0 0 0 0 1 as plug_%d", terminals));
  perform(formatted("rename plug_%d PLUG", terminals));
  std::string names = formatted("terminals plug_%d", terminals);
  for (int i = 1; i <= terminals; ++i) names += formatted(" T%d", i);
  perform(names);
}

Steps replace_the_chosen_by_ball_valves(int valves) {
  std::string chosen = "pick";
  for (int k = 0; k < valves / kReplacedPairEvery; ++k)
    chosen += formatted(" chosen%d_%d", k, valves);
  return {
      "press KX_ROUTE_REPLACE_PRT", chosen, "ok", "ok", "set Item BV-25", "ok", "cancel", "undo"};
}

Steps open_qualify_part_and_ok(int) { return {"press KX_ROUTE_QUALIFY_PRT", "ok", "undo"}; }

// Every name from T1 to the last is there already but one, which the sequence adds.
Steps generate_names_over_those_there(int terminals) {
  return {"press KX_ROUTE_QUALIFY_PRT",
          "tree expand Multi",
          "tree select PLUG",
          "push \"Assign Terminals\"",
          "push \"Generate Sequence\"",
          "set Prefix T",
          "set Method \"1, 2, 3, ...\"",
          "set From 1",
          formatted("set To %d", terminals + 1),
          "ok",
          "cancel",
          "cancel",
          "undo"};
}

}  // namespace

std::vector<Case> part_cases() {
  return {
      {"Replace Part on a tenth of the connected parts", 1'000, 10'000, kLimit,
       timed("chosen_valves", build_some_chosen_valves, replace_the_chosen_by_ball_valves),
       timed_floor("chosen_valves", build_some_chosen_valves, chosen_parts_replaced("BV-25"))},
      {"Qualify Part: open and OK over stocks of many stock data", 2'000, 20'000, kLimit,
       timed("many_stock_data", build_stocks_on_many_stock_data, open_qualify_part_and_ok),
       timed_floor("many_stock_data", build_stocks_on_many_stock_data,
                   port_rows_and_unused_stock_data_deleted)},
      {"Sequential Names over as many terminals", 2'000, 20'000, kLimit,
       timed("named_terminals", build_named_terminals, generate_names_over_those_there),
       timed_floor("named_terminals", build_named_terminals, rows_and_missing_names_added)},
  };
}

}  // namespace bench
