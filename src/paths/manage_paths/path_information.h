// The listing of Manage Associative Paths.
#pragma once

#include "host/system/tag.h"

// Lists the paths, numbered 1, 2 … in this order, and shows each number on the path's segments.
// Another path that the listing names gets the next number when it is first named.
void list_path_information(const Tags& paths);
