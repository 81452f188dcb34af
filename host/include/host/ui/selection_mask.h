// Selection masks: the kinds of object that the cursor can pick.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "host/system/tag.h"

/// Narrows a type down to objects of one shape or purpose.
enum class MaskDetail {
  kAny = -1,
  kStraightEdge = 2,
  kCircularEdge = 3,
  kAnyFace = 20,
  kStockBody = 71,
  kRoutingSegment = 91,
};

struct MaskTriple {
  static constexpr int kAnySubtype = -1;

  EntityType type{};  // left out: any type
  int subtype = kAnySubtype;
  MaskDetail detail = MaskDetail::kAny;
};

/// An object can be picked when one of the triples describes it. An empty mask admits nothing.
struct SelectionMask {
  std::vector<MaskTriple> triples;
};

inline void SEL_disable_all_types(SelectionMask& mask) { mask.triples.clear(); }
/// The solid type stands for bodies alone here, and the segment type for segments of any shape.
void SEL_enable_rm_types(SelectionMask& mask, std::initializer_list<EntityType> types);
void SEL_enable_triples(SelectionMask& mask, std::initializer_list<MaskTriple> triples);
void SEL_enable_all_edges(SelectionMask& mask);
/// Everything but faces and edges.
void SEL_enable_all_std_types(SelectionMask& mask);

namespace KXS::SEL::FilterManager {

inline constexpr std::string_view kBodies = "VQ_FE_BODY_ALL";
inline constexpr std::string_view kComponents = "VQ_FE_COMPONENT";
inline constexpr std::string_view kCoordinateSystems = "VQ_FE_COORDINATE_SYSTEM";
inline constexpr std::string_view kCurves = "VQ_FE_CURVE_ALL";
inline constexpr std::string_view kStockBodies = "VQ_FE_ROUTE_BODY_STOCK";
inline constexpr std::string_view kControlPoints = "VQ_FE_ROUTE_CONTROL_POINT";
inline constexpr std::string_view kAnchors = "VQ_FE_ROUTE_PART_ANCHOR";
inline constexpr std::string_view kPorts = "VQ_FE_ROUTE_PORT";
inline constexpr std::string_view kSegments = "VQ_FE_ROUTE_SEGMENT";

/// Adds one of the named filters above to the mask.
void EnableInFilter(SelectionMask& mask, std::string_view name);

}  // namespace KXS::SEL::FilterManager
