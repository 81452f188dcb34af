// Stock definitions: what like stocks have in common, as a value that outlives them.
#pragma once

#include <span>

#include "host/routing/legacy_characteristics.h"
#include "host/system/tag.h"

struct ROUTE_stock_def_s {
  Tags wires;
  std::vector<UF_EPLIB_charx_s> charx;  // the stock's own
  int stock_kind = 0;                   // see ROUTE_ask_stock_kind()
  Tag stock_data = kNullTag;
};

using StockDefinitions = std::vector<ROUTE_stock_def_s>;

// Tells ordinary stock, overstock, filler and space reservation apart; the values mean no more.
int ROUTE_ask_stock_kind(Tag stock);

// Wires and characteristics, which differ from one stock to the next, are not compared.
bool ROUTE_is_same_stock_def(const ROUTE_stock_def_s& first, const ROUTE_stock_def_s& second);
// Whether one of the definitions describes the stock.
bool ROUTE_find_specified_stock(Tag stock, std::span<const ROUTE_stock_def_s> definitions);

// The characteristics of the ordinary stock that lies on a segment, or that ends at a control
// point, a port or a component. Empty when there is none.
UF_EPLIB_part_lib_part_s ROUTE_guess_stock_from_object(Tag object);
