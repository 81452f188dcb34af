// Connected Curves: one pick lays segments along a curve and along all that are connected to it.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

// The kinds of curve that the application view lets a chain be made of.
std::vector<EntityType> CP_chainable_types(const ROUTE_chain_input_s& input);

void CP_create_connected_curves(Session& session, Tag picked);

}  // namespace create_path
