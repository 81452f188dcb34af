// The route part type that the user chooses, and what that choice does to the part.
#pragma once

#include <string>
#include <vector>

#include "host/routing/part_manager.h"

// In the order of the radio box.
enum class PartCategory { kFitting, kStock, kNone };

struct PartTypeChoice {
  // What a part of the `stored` type starts with. It is never kNone.
  static PartTypeChoice of(RoutePartType stored, bool in_electrical_application);

  std::vector<std::string> sub_type_labels() const;
  RoutePartType type() const;

  PartCategory category = PartCategory::kFitting;
  int sub_type = 0;  // an index into sub_type_labels()
  bool offers_electrical_types = false;
};

// Gives the work part the chosen type, if it has anything that qualifies it. Otherwise a part
// manager that `is_manager_new` is deleted again.
void route_qualify_apply_part_type(const PartTypeChoice& choice, bool is_manager_new);

// Whether the part has what the chosen type needs. Its stock data is made to suit on the way.
bool route_qualify_check_content(Tag part, const PartTypeChoice& choice);
