// The routing that hangs on a component besides its stock: the splines of a flexible assembly,
// built-in paths, stock offset ports and wires.
#pragma once

#include <span>

#include "host/system/tag.h"

/// The features that deform a flexible sub-assembly; none for any other part occurrence.
Tags FLEX_ask_flex_frec_of_part_occ(Tag part_occ);
/// The objects by which such a feature holds its splines.
Tags FLEX_ask_points_of_frec(Tag feature);

namespace KXS::Routing {

/// The constraint that makes `point` a definition point of a spline, or the null tag.
Tag GetSplineDataConstraint(Tag point);
Tag GetSplineDataDefiningBCurve(Tag constraint);

namespace BuiltInPathUpdater {
/// What keeps the copies of the component's built-in paths in the assembly up to date.
Tags GetUpdatersOfComponent(Tag part_occ);
}  // namespace BuiltInPathUpdater

namespace StockOffsetPortManager {
Tags FindComponentSopPortManagers(Tag part_occ);
}  // namespace StockOffsetPortManager

}  // namespace KXS::Routing
