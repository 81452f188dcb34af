// The stock buttons that find out which stock the user means and open the editor that fits it.
// Where the preselection does not say, they open the stock browser.
#pragma once

#include "framework/services/button_callback.h"

/// For stock and overstock of any kind.
void UI_ROUTE_edit_stock(const Button& button);
void edit_space_reservation(const Button& button);
void edit_filler_stock(const Button& button);
void edit_stock_transition(const Button& button);
void edit_stock_style(const Button& button);

void new_fitting_overstock(const Button& button);
void edit_fitting_overstock(const Button& button);

void edit_stock_characteristics(const Button& button);
void edit_part_characteristics(const Button& button);
