// Transform Path: moves or copies routing objects by one rigid motion, as often as asked.
#pragma once

#include "host/system/tag.h"

// Starts from the preselected objects, if any.
void route_transform_path(const Tags& preselected = {});
