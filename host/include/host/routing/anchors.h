// Anchors: named places of a part by which it, or its stock profile, is laid on a path.
#pragma once

#include <string>

#include "host/system/tag.h"

// Empty for an anchor that has no name.
std::string ROUTE_ask_anchor_name(Tag anchor);

namespace KXS::Routing {
bool IsPartAnchor(Tag object);
}
