// Features: the entries of a part's modelling history that routing commands recognise.
#pragma once

#include "host/system/tag.h"

enum class RouteFeatureKind {
  kNone,
  kSweep,    // of round stock
  kSwept,    // of stock whose section changes
  kThicken,  // of fitting overstock
  kEndTreatment,
  kWindCatcher,
  kPlatform,
  kDuctReinforcement,
  kJointSplit,
};

// `kNone` for an object that is no such feature.
RouteFeatureKind ROUTE_ask_feature_kind(Tag object);

inline bool ROUTE_is_route_sweep(Tag object) {
  return ROUTE_ask_feature_kind(object) == RouteFeatureKind::kSweep;
}
inline bool ROUTE_is_route_swept(Tag object) {
  return ROUTE_ask_feature_kind(object) == RouteFeatureKind::kSwept;
}
