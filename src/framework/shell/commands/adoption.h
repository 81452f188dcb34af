// Adoption: converts the routing of a component to the next-generation data model.
#pragma once

/// Warns that the part will lose its runs; true when the user wants to go on.
bool UI_ROUTE_confirm_adoption_to_dravo();
void adopt_to_next_gen();
