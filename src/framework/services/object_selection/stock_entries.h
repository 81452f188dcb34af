// The entries of Specify Stock: the stock on some segments, grouped by kind and named.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/routing/stock_definitions.h"

struct ROUTE_specify_stock_entry_s {
  Tags stocks;  // all equal to the first
  std::string name;
  ROUTE_stock_def_s definition;
};

// In order of name. Like names are numbered, which can still leave two alike ("A", "A", "A(0)"),
// so a name does not identify an entry.
std::vector<ROUTE_specify_stock_entry_s> gather_stock_entries(std::span<const Tag> objects);
