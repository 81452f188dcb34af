// Create Terminals: models the terminals of a multi-port along the explicit path that leaves it.
#pragma once

#include <string>
#include <vector>

/// The command. The route-list configuration files that it is handed play no part in it.
void route_create_terminals(const std::vector<std::string>& configuration_files);
