// The floors of the cases that replace parts and qualify a part over a whole model: the least work
// through the host's own operations that gives the same answer, with no dialog and no command.
#pragma once

#include <functional>
#include <string>

#include "floors.h"

namespace bench {

// Replace Part of the components chosenK_N by the library's `item`, as Replace Part on all does
// it for each; taken back.
std::function<Work(int)> chosen_parts_replaced(const std::string& item);

// Qualify Part opened and closed on a fitting: the rows of the part's ports under their kinds,
// each stock data asked whether a stock uses it, the unused ones deleted, and the cross sections
// that no stock data uses counted; taken back.
Work port_rows_and_unused_stock_data_deleted(int stocks);

// Replace Stock of every stock by the stock library's `item`: its stock data found once, each
// stock given it with the values of the titles that the stock has spelt alike and the routing
// level, and the model updated; taken back.
std::function<Work(int)> every_stock_replaced(const std::string& item);

// Sequential Names from T1 to one past the last terminal of plug_N: the rows of the part's ports
// with the multi-port's names below it, the names listed in their order, each generated name
// looked up among the multi-port's, those that it lacks added, and the names listed again; taken
// back.
Work rows_and_missing_names_added(int terminals);

// Qualify Part's Delete of every port's row: the rows of the ports, each port selected and
// highlighted, the selection taken off, the ports deleted with the update and their rows with
// them; taken back.
Work every_port_selected_and_deleted(int ports);

// Qualify Part's selection of the built-in path by one of its curves: the rows of the part's ports
// and of its built-in path, the path's curves selected and highlighted, and the selection taken
// off as the dialog closes.
Work built_in_path_selected(int curves);

// Port Arrays' preview of Column/Row letters from A over pins_N, with plug_N's names: the rows of
// the part's ports with the multi-port's names below it, the names listed, each copy's name shown
// at its copy and those of the multi-port's names taken off, and the names listed again; taken
// back.
Work array_names_previewed(int size);

}  // namespace bench
