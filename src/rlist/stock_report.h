// The connection stock report: the chosen characteristics tell one stock from another, and the
// report gives a row for each distinct combination of their values with the number of
// connections and their total length and cut length.
#pragma once

#include <vector>

#include "host/routing/legacy_characteristics.h"
#include "host/system/tag.h"

struct StockReportState {
  std::vector<UF_EPLIB_charx_s> fields;  // offered, in the caller's order
  std::vector<std::string> chosen;       // titles, in the order chosen
  Tags connections;                      // electrical stock devices
};

// The dialog in which the user chooses the fields; OK and Apply write the report.
void UI_RLIST_stock_report_dialog(const std::vector<UF_EPLIB_charx_s>& fields,
                                  const Tags& connections);
void UI_RLIST_connection_stock_report(const StockReportState& state);

// A device's characteristics with those of its stock definition, its own first.
CharxMap UI_RLIST_ask_stock_characteristics(Tag stock_device);
