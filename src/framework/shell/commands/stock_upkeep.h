// The stock buttons that change the model without an editor.
#pragma once

#include "framework/services/button_callback.h"

/// Has `replace` deal with the preselected stocks.
void replace_stock(const Button& button, void (*replace)(Tags stocks));
/// Asks for a new name for the component of each preselected stock.
void rename_stock(const Button& button);
void copy_overstock();
void recreate_stock_components();
