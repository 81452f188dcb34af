// The stock that a user chose by its definitions in the routing object selection dialog.
#pragma once

#include "host/system/tag.h"
#include "lumvar/select_objects.h"

// All the stocks of each stock data that the options' definitions name.
Tags stocks_of_definitions(const ROUTE_sel_opt_s& options);
