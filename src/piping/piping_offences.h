// Rule offences: the dialog over the markers that the piping rules leave in the work part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/system/tag.h"
#include "host/ui/response.h"

// The command of its button.
Response route_piping_rule_offences();

struct MarkerList {
  Tags markers;
  std::vector<std::string> entries;  // one for each marker, as the list shows it
};
// The markers of one rule, by its marker prefix; none for an empty prefix.
MarkerList piping_offences_find_markers(std::string_view prefix);
// Drops the null tags, keeping the order.
void piping_offences_compact(Tags& markers);
