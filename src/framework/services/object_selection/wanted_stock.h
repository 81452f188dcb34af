// The stock that the user's choice of "All" or "Specified" takes in.
#pragma once

#include <unordered_map>

#include "host/routing/stock.h"
#include "lumvar/select_objects.h"

class WantedStock {
 public:
  explicit WantedStock(const ROUTE_sel_opt_s& options) : wants_all_{!options.specified_stock} {
    for (const ROUTE_stock_def_s& definition : options.stock_definitions) {
      by_stock_data_[definition.stock_data].push_back(definition);
    }
  }

  bool contains(Tag stock) const {
    if (wants_all_) return true;
    // Nothing specified yet takes no stock, whatever it is made of.
    if (by_stock_data_.empty()) return false;
    const auto alike = by_stock_data_.find(KXS::Routing::GetStockData(stock));
    return alike != by_stock_data_.end() && ROUTE_find_specified_stock(stock, alike->second);
  }

 private:
  bool wants_all_;
  std::unordered_map<Tag, StockDefinitions> by_stock_data_;  // so a stock meets only its own few
};
