// The connection stock report: the chosen characteristics tell one stock from another, and the
// report gives a row for each distinct combination of their values with the number of
// connections and their total length and cut length.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/routing/characteristic_map.h"
#include "host/routing/legacy_characteristics.h"
#include "host/system/tag.h"
#include "host/system/text.h"

// What the report needs of each connection, read once for the offered fields and for the report:
// the characteristics of the connection and of its stock, and its lengths.
class StockCharacteristics {
 public:
  StockCharacteristics() = default;
  explicit StockCharacteristics(const Tags& connections);

  std::size_t size() const { return own_.size(); }
  bool empty() const { return own_.empty(); }
  // Each title once, whatever its case, with the value met first: a connection's own before its
  // stock's, the connections in their order.
  const CharxMap& offered() const { return offered_; }
  // The value of that title, matched without regard to case: the connection's own, else its
  // stock's; null when neither has it.
  const CharxValue* find(std::size_t connection, std::string_view title) const;
  double length(std::size_t connection) const { return lengths_[connection]; }
  double cut_length(std::size_t connection) const { return cut_lengths_[connection]; }

 private:
  struct Cell {
    std::uint32_t title = 0;  // its number
    CharxValue value;
  };
  struct Row {
    std::uint32_t begin = 0;  // of the cells
    std::uint32_t end = 0;
  };

  Row add_row(const CharxMap& characteristics);
  const CharxValue* find_in(Row row, std::uint32_t title) const;

  CharxMap offered_;
  std::map<std::string, std::uint32_t, LessIgnoringCase> numbers_;  // of the titles
  std::vector<Cell> cells_;
  std::vector<Row> own_;       // of each connection
  std::vector<Row> of_stock_;  // of each connection's stock, empty without one
  std::vector<double> lengths_;
  std::vector<double> cut_lengths_;
};

struct StockReportState {
  std::vector<UF_EPLIB_charx_s> fields;  // offered, in the caller's order
  std::vector<std::string> chosen;       // titles, in the order chosen
  StockCharacteristics connections;      // of the electrical stock devices
};

// The dialog in which the user chooses the fields; OK and Apply write the report.
void UI_RLIST_stock_report_dialog(const std::vector<UF_EPLIB_charx_s>& fields,
                                  const Tags& connections);
// The same on connections whose characteristics have been read.
void UI_RLIST_stock_report_dialog(const std::vector<UF_EPLIB_charx_s>& fields,
                                  StockCharacteristics connections);
void UI_RLIST_connection_stock_report(const StockReportState& state);
