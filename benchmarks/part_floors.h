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

// Sequential Names from T1 to one past the last terminal of plug_N: the rows of the part's ports
// with the multi-port's names below it, the names listed in their order, each generated name
// looked up among the multi-port's, those that it lacks added, and the names listed again; taken
// back.
Work rows_and_missing_names_added(int terminals);

}  // namespace bench
