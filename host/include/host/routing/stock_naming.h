// The function "STOCK_COMPONENT_NAME" of the function table, by which the routing model has the
// user name the component of a stock.
#pragma once

#include <array>

#include "host/system/tag.h"

/// Each text ends with a zero.
struct StockNamingRecord {
  Tag stock = kNullTag;  ///< the only input; may be null
  bool named = false;
  std::array<char, 3469> directory{};
  std::array<char, 3469> stock_folder{};  ///< in the PDM system
  std::array<char, 3445> name{};
  std::array<char, 609> pdm_detail{};
  bool final_flag = false;
};

using StockNamingFunction = void (*)(StockNamingRecord&);
