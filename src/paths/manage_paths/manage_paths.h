// Manage Associative Paths: the tree of offset paths under the paths that they were made from.
#pragma once

void route_manage_associative_path();
