// Operations on the stock of a part that need nothing from the user but a name.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace host {

// Renames the part of the stock's component. Raises for a name that is taken or not valid.
void rename_stock_component(Tag stock, const std::string& name);

// Gives each stock whose component part is missing from the session a new one. Answers how many.
int recreate_stock_components(Tag part);

// Covers each bare fitting with the overstock that runs through it. Answers how many.
int copy_overstock_to_fittings(Tag part);

}  // namespace host
