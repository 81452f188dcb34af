// The cases of replacing parts and stock and of qualifying a part: a part of the connected valves
// replaced, the part's stock data checked as Qualify Part closes, and the multi-port's names made
// by Sequential Names.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cases.h"
#include "floors.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "models.h"
#include "part_floors.h"
#include "player.h"
#include "system/store.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
// The edit walks the chain of what its port was built on, which is three times as deep in the
// larger: as with a walk through shared sub-assemblies, a cost that doubled with each level would
// show at once.
constexpr double kChainLimit = 4;
constexpr double kStep = 100;
// Of the connected valves, both of every fifth pair are replaced: a tenth of them.
constexpr int kReplacedPairEvery = 5;
// Of the stocks, each tenth shares one stock data.
constexpr int kStocksPerStockData = 10;
// Of the stocks replaced, each twentieth shares one stock data.
constexpr int kStocksPerReplacedData = 20;
// Characteristics of each of their stock data and of each stock, the part number among them.
constexpr int kReplacedCharx = 50;
// The moved part holds a segment for each five components of the model.
constexpr int kComponentsPerInteriorSegment = 5;

std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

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

// `size` stocks of one segment each, restockK_N from K = 0, each kStocksPerReplacedData of them on
// one stock data. Each stock data and each stock has kReplacedCharx characteristics,
// some of them titles of the library's pipe entries.
void build_stocks_to_replace(int stocks) {
  // At least two, so that the stocks share no part number for the search to offer.
  const int stock_data = std::max(2, stocks / kStocksPerReplacedData);
  for (int i = 0; i < stocks; ++i) {
    perform("path" + point(kStep * i, 0, 0) + point(kStep * i, kStep, 0) +
            formatted(" stock RS%d as restock%d_%d", i % stock_data, i, stocks));
  }
  const auto charx_of = [](int data) {
    CharxMap charx{{"NPS", data}, {"THICKNESS", 3.2}};
    for (int k = static_cast<int>(charx.size()) + 1; k < kReplacedCharx; ++k) {
      charx.emplace(formatted("CHARX_%d", k), formatted("%d", data + k));
    }
    return charx;
  };
  for (const Tag data : RM_cycle_entities_by_type(RM_ask_current_part(), EntityType::kStockData)) {
    KXS::Routing::AttributesManager::SetAttribute(data, charx_of(static_cast<int>(data)));
  }
  for (const Tag stock : RM_cycle_entities_by_type(RM_ask_current_part(), EntityType::kStock)) {
    KXS::Routing::AttributesManager::SetAttribute(stock, charx_of(static_cast<int>(stock)));
  }
}

// A multi-port plug_N, PLUG in the model, with `size` terminals that have no port yet, named
// `prefix`1 to `prefix`N.
void build_named_terminals_with_prefix(int terminals, const char* prefix) {
  perform(formatted("port multi 0 0 0 0 0 1 as plug_%d", terminals));
  perform(formatted("rename plug_%d PLUG", terminals));
  std::string names = formatted("terminals plug_%d", terminals);
  for (int i = 1; i <= terminals; ++i) names += formatted(" %s%d", prefix, i);
  perform(names);
}

void build_named_terminals(int terminals) { build_named_terminals_with_prefix(terminals, "T"); }

// `size` fitting ports along X, named P1 to PN in the model.
void build_named_ports(int ports) {
  for (int i = 1; i <= ports; ++i) {
    perform("port" + point(kStep * i, 0, 0) + formatted(" 0 0 1 as port%d_%d", i, ports));
    perform(formatted("rename port%d_%d P%d", i, ports, i));
  }
}

// `size` lines end to end along X, curveK_N from K = 0, made a built-in path in Qualify Part.
void build_built_in_path(int curves) {
  std::string picked = "pick";
  for (int i = 0; i < curves; ++i) {
    const std::string curve = formatted("curve%d_%d", i, curves);
    perform("line" + point(kStep * i, 0, 0) + point(kStep * (i + 1), 0, 0) + " as " + curve);
    picked += " " + curve;
  }
  play({"press KX_ROUTE_QUALIFY_PRT", "tree select \"Built-in Paths\"", "push New", picked, "ok",
        "ok"});
}

Tag newest_port() {
  return RM_cycle_entities_by_type(RM_ask_current_part(), EntityType::kPort).back();
}

// A chain of `size` fitting ports, each made in Qualify Part on the one before, so that its axis
// follows that port: linkK_N from K = 0, the last named LAST in the model.
void build_chain_of_ports(int links) {
  perform(formatted("port 0 0 0 0 0 1 as link0_%d", links));
  Steps steps{"press KX_ROUTE_QUALIFY_PRT"};
  for (int k = 1; k < links; ++k) {
    steps.insert(steps.end(), {"tree select Fitting", "push New",
                               formatted("pick link%d_%d", k - 1, links), "ok"});
    steps.emplace_back(std::function<void()>{
        [k, links] { host::set_nickname(newest_port(), formatted("link%d_%d", k, links)); }});
  }
  steps.emplace_back("ok");
  play(steps);
  perform(formatted("rename link%d_%d LAST", links - 1, links));
}

// A multi-port PLUG with `size` virtual names V1 to VN, and a feature array pins_N of `columns`
// by size / `columns` copies of a pin, with a point spot_N on the pin's top face.
void build_array_and_names(int size, int columns) {
  build_named_terminals_with_prefix(size, "V");
  perform(formatted("block 2 2 2 0 0 0 as pin_%d", size));
  perform(formatted("array Pins linear %d %d 10 5 faces face-at 1 1 2 as pins_%d", columns,
                    size / columns, size));
  perform(formatted("point on face-at 1 1 2 0.5 0.5 as spot_%d", size));
}

void build_one_row_array(int size) { build_array_and_names(size, 1); }
void build_square_array(int size) {
  build_array_and_names(size, static_cast<int>(std::lround(std::sqrt(size))));
}

// Each change of a naming field that leaves the settings valid previews every copy's name.
Steps preview_column_row_letters(int size) {
  return {"press KX_ROUTE_QUALIFY_PRT",
          "tree expand Multi",
          "tree select PLUG",
          "push \"Assign Terminals\"",
          "push \"Create Arrays\"",
          formatted("pick pins_%d.0.0", size),
          "set Step \"Select Initial Positions\"",
          formatted("pick spot_%d", size),
          "set Step \"Assign Naming Pattern\"",
          "set @8 Column/Row",
          "set @16 A,B,C...",
          "set @17 A",
          "set @21 A,B,C...",
          "set @22 A",
          "cancel",
          "cancel",
          "cancel",
          "undo"};
}

// A gate valve mover_N along X with size / kComponentsPerInteriorSegment segments inside it, and
// as many gate valves beside it as make `size` components.
void build_part_with_interior_segments(int components) {
  constexpr double kValveLength = 60;
  const int inside = components / kComponentsPerInteriorSegment;
  perform(formatted("component gate_valve at 0 0 0 z 1 0 0 as mover_%d", components));
  std::string path = "path";
  for (int i = 0; i <= inside; ++i) path += point(kValveLength * i / inside, 0, 0);
  perform(path + formatted(" as inner_%d", components));
  std::string interior = formatted("interior mover_%d", components);
  for (int i = 1; i <= inside; ++i) interior += formatted(" inner_%d.%d", components, i);
  perform(interior);
  for (int i = 1; i < components; ++i) {
    perform(formatted("component gate_valve at %g %g 0", kStep * (i % 100), kStep * (1 + i / 100)));
  }
}

// Moved along its outlet's axis, it takes the segments inside it along. The undo button takes
// back the update of the segments, then the move of the part, then the pass's own mark, each a
// mark of its own.
Steps move_the_part_along_its_port(int components) {
  return {"press KX_ROUTE_MOVE_PRT",
          formatted("pick mover_%d", components),
          "set Step Port",
          formatted("pick mover_%d/outlet", components),
          "ok",
          "set Distance 40",
          "ok",
          "cancel",
          "undo",
          "undo",
          "undo"};
}

Steps select_every_port_and_delete(int ports) {
  std::string rows = "tree select";
  for (int i = 1; i <= ports; ++i) rows += formatted(" P%d", i);
  return {
      "press KX_ROUTE_QUALIFY_PRT", "tree expand Fitting", rows, "push Delete", "cancel", "undo"};
}

// A pick of one of its curves selects the path's row, which highlights all its curves.
Steps select_the_built_in_path(int curves) {
  return {"press KX_ROUTE_QUALIFY_PRT", formatted("pick curve0_%d", curves), "cancel"};
}

Steps edit_the_last_port(int) {
  return {"press KX_ROUTE_QUALIFY_PRT",
          "tree expand Fitting",
          "tree select LAST",
          "push Edit",
          "ok",
          "ok",
          "undo"};
}

Steps replace_the_chosen_by_ball_valves(int valves) {
  std::string chosen = "pick";
  for (int k = 0; k < valves / kReplacedPairEvery; ++k)
    chosen += formatted(" chosen%d_%d", k, valves);
  return {
      "press KX_ROUTE_REPLACE_PRT", chosen, "ok", "ok", "set Item BV-25", "ok", "cancel", "undo"};
}

// Every stock preselected takes the library's P40, found by the thickness that all share.
Steps replace_every_stock(int stocks) {
  std::string all = "preselect";
  for (int i = 0; i < stocks; ++i) all += formatted(" restock%d_%d.1", i, stocks);
  return {all, "press KX_ROUTE_REPLACE_STOCK", "apply", "tree select P40", "ok", "undo"};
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
       timed("chosen_valves", build_some_chosen_valves,
             each_time(replace_the_chosen_by_ball_valves)),
       timed_floor("chosen_valves", build_some_chosen_valves, chosen_parts_replaced("BV-25"))},
      {"Qualify Part: open and OK over stocks of many stock data", 2'000, 20'000, kLimit,
       timed("many_stock_data", build_stocks_on_many_stock_data,
             each_time(open_qualify_part_and_ok)),
       timed_floor("many_stock_data", build_stocks_on_many_stock_data,
                   port_rows_and_unused_stock_data_deleted)},
      {"Replace Stock of every stock, over many stock data", 1'000, 10'000, kLimit,
       timed("stocks_to_replace", build_stocks_to_replace, each_time(replace_every_stock)),
       timed_floor("stocks_to_replace", build_stocks_to_replace, every_stock_replaced("P40"))},
      {"Sequential Names over as many terminals", 2'000, 20'000, kLimit,
       timed("named_terminals", build_named_terminals, each_time(generate_names_over_those_there)),
       timed_floor("named_terminals", build_named_terminals, rows_and_missing_names_added)},
      {"Qualify Part: select every port's row, Delete", 200, 2'000, kLimit,
       timed("named_ports", build_named_ports, each_time(select_every_port_and_delete)),
       timed_floor("named_ports", build_named_ports, every_port_selected_and_deleted)},
      {"Qualify Part: select a built-in path by one of its curves", 2'000, 20'000, kLimit,
       timed("built_in_path", build_built_in_path, each_time(select_the_built_in_path)),
       timed_floor("built_in_path", build_built_in_path, built_in_path_selected)},
      {"Port Arrays: preview Column/Row letters of a one-column array", 2'000, 20'000, kLimit,
       timed("one_row_array", build_one_row_array, each_time(preview_column_row_letters)),
       timed_floor("one_row_array", build_one_row_array, array_names_previewed)},
      {"Port Arrays: preview Column/Row letters of a square array", 4'000, 40'000, kLimit,
       timed("square_array", build_square_array, each_time(preview_column_row_letters)),
       timed_floor("square_array", build_square_array, array_names_previewed)},
      {"Move Part: a part with interior segments among many components", 1'000, 10'000, kLimit,
       timed("interior_segments", build_part_with_interior_segments,
             each_time(move_the_part_along_its_port))},
      {"Qualify Part: edit the last of a chain of ports, each on the one before", 8, 24,
       kChainLimit, timed("chain_of_ports", build_chain_of_ports, each_time(edit_the_last_port))},
  };
}

}  // namespace bench
