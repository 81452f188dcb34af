// Smart objects: points, directions, scalars, curves and the like that are computed from parents
// and that the update keeps in step with them. An occurrence answers for its prototype.
//
// A constructor takes the part that is to own the new object. A parent that is an occurrence counts
// where its tree shows it. A constructor raises when its parents give no result.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "host/system/tag.h"

/// When, within one update, a smart object is recomputed.
enum class UpdateOption { kWithModel = 1, kAfterModel = 2, kAfterParents = 3 };

/// The natural sense of a curve's or a face's direction, or the opposite one.
enum class Sense { kForward = 0, kReversed = 1 };

/// How a smart object is made. Each names its parents, in their order.
enum class SmartKind {
  kExtract,                  ///< source, and the transformation unless there is none
  kScalarOfExpression,       ///< expression
  kScalarOfPortExtension,    ///< port
  kPointOnCurve,             ///< curve, scalar
  kPointOnFace,              ///< face, two scalars
  kPointAtCentre,            ///< arc
  kPointAtIntersection,      ///< two curves
  kPointAtObject,            ///< port, route position or coordinate system
  kPointAtSegmentEnd,        ///< segment, scalar that is 0 or 1
  kPointOffset,              ///< point, offset
  kPointRouteOffset,         ///< point, direction
  kDirectionOfObject,        ///< curve, edge, port or coordinate system
  kDirectionTangent,         ///< curve, point
  kDirectionNormal,          ///< face, point
  kDirectionBetweenPoints,   ///< two points
  kDirectionAtPoint,         ///< point
  kDirectionReversed,        ///< direction
  kDirectionCrossProduct,    ///< two directions
  kOffsetAlongDirection,     ///< direction, scalar
  kAxisOfPointAndDirection,  ///< point, direction
  kLineBetweenPoints,        ///< two points
  kAssemblyContext,          ///< the part occurrences, those that are not null
  kFixedLengthSpline,
  kRoutePosition,  ///< what a control point, a port or an anchor is derived from
  kRouteSegment,
};

struct SO_parms {
  SmartKind kind = SmartKind::kExtract;
  std::vector<Tag> parents;
  UpdateOption option = UpdateOption::kWithModel;
};

/// Nothing for an object that is not smart, for the null tag and for a dead one.
std::optional<SO_parms> SO_ask_parms(Tag object);
inline bool SO_is_so(Tag object) { return SO_ask_parms(object).has_value(); }
/// The parents of `object` when it is made that way; otherwise none.
std::vector<Tag> SO_ask_parents_of_kind(Tag object, SmartKind kind);

/// The object keeps its present value and no longer follows anything.
void SO_delete_parms(Tag object);
void SO_set_update_option(Tag object, UpdateOption option);

inline constexpr int kAllLevels = std::numeric_limits<int>::max();

/// Each once, level by level: parents before grandparents, children before grandchildren.
std::vector<Tag> SO_ask_parents(Tag object, int levels = 1);
std::vector<Tag> SO_ask_children(Tag object, int levels = 1);

/// A condemned point, curve or the like only serves its children: it is neither shown nor picked.
/// Objects of other kinds are never condemned.
bool RM_ask_condemned_state(Tag object);
void RM_set_condemned_state(Tag object, bool condemned);

/// What a copy from another part was made of.
struct ExtractData {
  Tag source = kNullTag;
  Tag xform = kNullTag;  ///< null when the copy is not transformed
};

/// Nothing for an object that is no such copy.
std::optional<ExtractData> IP_ask_data_of_extract_so(Tag object);
/// The source at the end of a chain of copies; any other object itself.
Tag IP_ask_defining_entity_of_so(Tag object);
