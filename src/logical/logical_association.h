// Logical Association: the electrical command that creates and edits the work part's logical
// associations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/system/tag.h"

// The command of its button.
void UI_ROUTE_logical_association_action();
void route_logical_association();

// Highlights what the graphics window shows of an association's entity: a condition's control.
void UI_ROUTE_la_highlight_entity(Tag entity, bool on);

// "LAO_" and the smallest number from 1 that no name has, whatever its case.
std::string UI_ROUTE_la_next_name(const std::vector<std::string>& names);
// A name as the user typed it, with an underscore for each character that a name may not hold.
std::string UI_ROUTE_la_clean_name(std::string_view text);
