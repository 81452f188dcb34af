// How the routing component library places what the user chose.
#pragma once

#include <span>
#include <string>

#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"
#include "host/ui/response.h"

namespace host {

Response place_component(const CharxMap& entry, std::span<const Tag> placement_objects,
                         const CharxMap& applied, const std::string& name, bool automatic,
                         TagSet& placed);

Response replace_component(const CharxMap& entry, Tag replaced, const CharxMap& applied,
                           const std::string& name, bool& routing_placement, TagSet& placed);

}  // namespace host
