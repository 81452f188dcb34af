// What the user selected before pressing a button. Each way of gathering it empties the persistent
// selection, and keeps what the button accepts.
#pragma once

#include <functional>

#include "framework/services/button_callback.h"
#include "host/routing/stock_browser.h"

/// Raises for an object whose part is not loaded, or only minimally.
TagSet UI_ROUTE_gather_preselected_objects(const Button& button);
/// The same, handed to `take` one at a time in the order of the selection, each as soon as it is
/// checked, so that a command that reads a few things of each reads them while they are at hand.
void for_each_preselected_object(const Button& button, const std::function<void(Tag)>& take);
/// The same, but the null tag unless the button accepts exactly one.
Tag UI_ROUTE_ask_single_preselected_object(const Button& button);

/// The stock that the preselected objects carry or belong to. When there is none, and the work
/// part has just one editable stock, the user means that one.
TagSet UI_ROUTE_gather_preselected_stocks(const Button& button, StockScope scope);

/// The part that a component stands for; the null tag for any other object.
Tag UI_ROUTE_ask_part_of_occurrence(Tag object);
