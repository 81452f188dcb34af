// Logical Attribute: the route list's blanking attribute, given to routing objects one by one. Its
// command starts from the route list's properties.
#pragma once

#include <string_view>

#include "host/system/tag.h"

void route_logical_attribute();
// Walks through the objects, from the first; without objects there is nothing to walk.
void UI_ROUTE_logical_attribute_walker(const Tags& objects, std::string_view title);
