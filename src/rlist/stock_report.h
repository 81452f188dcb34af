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

// The object whose characteristics a device's stock definition gives it, null when there is none.
// A device's own characteristics come before those of this object.
Tag defining_stock_of(Tag stock_device);
