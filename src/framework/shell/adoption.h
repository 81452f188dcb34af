// Adoption: converts the routing of a component to the next-generation data model.
#pragma once

#include "framework/services/button_callback.h"

/// True for one preselected component that can be converted. Refuses without a word.
bool can_adopt_preselection(const Button& button);
bool is_adoptable(Tag object);

/// Warns that the part will lose its runs; true when the user wants to go on.
bool UI_ROUTE_confirm_adoption_to_dravo();
void adopt_to_next_gen();
