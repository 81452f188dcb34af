// The wires that a stock carries, and their harnesses. Both answer oldest first.
#pragma once

#include "host/system/tag.h"

Tags ES_ROUTE_ask_stock_wires(Tag stock);
Tags ROUTE_ask_stock_harness(Tag stock);
