// The queries about platforms.
#include <algorithm>

#include "host/part/part.h"
#include "host/routing/platforms.h"
#include "routing/model/stock.h"

namespace KXS::Routing::Platform {
namespace {

// Finds the platform feature that uses an object, climbs from platform to platform by repeating
// that lookup, and checks load states down through a platform's inputs.
Tag platform_built_on(Tag object) {
  const Tags features = host::users_of<host::Feature>(object);
  const auto found = std::ranges::find_if(features, IsPlatformFeature);
  return found != features.end() ? *found : kNullTag;
}

}  // namespace

Tag GetObjectPlatformFrec(Tag object) {
  return IsPlatformFeature(object) ? object : platform_built_on(object);
}

Tag GetTopReferencingPlatform(Tag platform) {
  while (const Tag above = platform_built_on(platform)) platform = above;
  return platform;
}

bool AreAllPlatesFullyLoaded(Tag platform) {
  return std::ranges::all_of(host::read_prototype<host::Feature>(platform).inputs, [](Tag input) {
    // An input that is itself a platform is judged by its own inputs in turn. One that is neither
    // a platform nor a part occurrence passes.
    if (IsPlatformFeature(input)) return AreAllPlatesFullyLoaded(input);
    return !OCC_is_part_occurrence(input) ||
           PART_ask_load_state(OCC_ask_prototype_of_occ(input)) == LoadState::kFull;
  });
}

}  // namespace KXS::Routing::Platform
