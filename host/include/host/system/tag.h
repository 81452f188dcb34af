// Tags, the handles by which everyone refers to the host's objects, and the kinds of object.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

using Tag = std::uint32_t;
using Tags = std::vector<Tag>;
using TagSet = std::set<Tag>;

inline constexpr Tag kNullTag = 0;

enum class EntityType {
  kNone = 0,
  kPoint = 2,
  kLine = 3,
  kGroup = 15,  // such as a group of linked ports
  kArc = 5,
  kConic = 6,
  kSpline = 9,
  kDraftingEntity = 25,
  kCoordinateSystem = 45,
  kComponent = 63,  // a part occurrence
  kInstance = 68,
  kSolid = 70,  // a body, face or edge, by subtype
  kDisplayHandle = 149,
  kTabularNote = 165,
  kPath = 168,
  kStockLike = 172,
  kFeature = 205,
  kScalar = 215,
  kOffset = 218,
  kTransformation = 219,
  kControlPoint = 220,
  kPort = 221,
  kSegment = 222,
  kCorner = 223,
  kStock = 224,
  kAnchor = 225,
  kCrossSection = 226,
  kStockData = 227,
  kDirection = 241,
  kAxis = 242,
};

// Subtypes of EntityType::kSolid.
inline constexpr int kBodySubtype = 0;
inline constexpr int kFaceSubtype = 2;
inline constexpr int kEdgeSubtype = 3;

// Subtypes of EntityType::kPath.
inline constexpr int kOffsetPathSubtype = 5;
inline constexpr int kBuiltInPathSubtype = 6;

// Subtype of EntityType::kTabularNote.
inline constexpr int kPartsListSubtype = 11;
