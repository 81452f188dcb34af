// What the user selected before pressing a button.
#pragma once

#include "framework/services/button_callback.h"

/// Empties the persistent selection, and answers those of its objects that the button accepts.
/// Raises for an object whose part is not loaded, or only minimally.
TagSet UI_ROUTE_gather_preselected_objects(const Button& button);

void UI_ROUTE_check_object_part_loaded(Tag object);

/// The part that a component stands for; the null tag for any other object.
Tag UI_ROUTE_ask_part_of_occurrence(Tag object);
