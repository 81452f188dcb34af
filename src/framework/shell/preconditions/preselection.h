// What the user selected before pressing a button. Each way of gathering it empties the persistent
// selection, and keeps what the button accepts.
#pragma once

#include "framework/services/button_callback.h"
#include "host/routing/stock_browser.h"

/// Raises for an object whose part is not loaded, or only minimally.
TagSet UI_ROUTE_gather_preselected_objects(const Button& button);
/// The same, in a list sorted by tag, for a command that walks many of them once.
Tags gather_preselected_in_order(const Button& button);
/// The same, but the null tag unless the button accepts exactly one.
Tag UI_ROUTE_ask_single_preselected_object(const Button& button);

/// The stock that the preselected objects carry or belong to. When there is none, and the work
/// part has just one editable stock, the user means that one.
TagSet UI_ROUTE_gather_preselected_stocks(const Button& button, StockScope scope);

/// The part that a component stands for; the null tag for any other object.
Tag UI_ROUTE_ask_part_of_occurrence(Tag object);
