// Platforms: features whose plates are components. A platform may be built on another.
#pragma once

#include "host/routing/features.h"

namespace KXS::Routing::Platform {

inline bool IsPlatformFeature(Tag object) {
  return ROUTE_ask_feature_kind(object) == RouteFeatureKind::kPlatform;
}

/// The platform that a feature or a body is, or is a piece of; else the null tag.
Tag GetObjectPlatformFrec(Tag object);
/// The last of the platforms that are built on this one, or else this one.
Tag GetTopReferencingPlatform(Tag platform);
bool AreAllPlatesFullyLoaded(Tag platform);

}  // namespace KXS::Routing::Platform
