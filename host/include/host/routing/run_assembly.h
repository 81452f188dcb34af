// What Assemble needs of the routing model: the sub-assembly parts that hold runs, every item of a
// run and what the items refer to, the deletion of a run with its items, a deep copy of objects
// from another part, and the joining of a part's duplicate control points.
#pragma once

#include <set>
#include <span>
#include <unordered_map>

#include "host/geometry/math.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

namespace KXS::Routing {

struct ChildrenPartsWithRuns {
  std::set<Tag> with_runs;         // fully loaded parts below the part that hold runs
  std::set<Tag> not_fully_loaded;  // parts below it whose runs cannot be read
};
// At every depth below `part`; each part once.
ChildrenPartsWithRuns GetChildrenPartsWithRuns(Tag part);

// The items of all the run's lists: From, To, members and stub items, each once, in this order.
Tags GetAllRunItemObjects(Tag run);
// Adds to `referenced` the objects of the model that the items stand for: a segment and its
// stock, a component, the component of a port, a control point, the part placed for a stub item.
// With `deep`, also all the segments of each stock.
void GetReferencedItemsOfRunItems(std::span<const Tag> items, bool deep, std::set<Tag>& referenced);
// Deletes the run with what records its items, and its stub items; the objects that the items
// stand for stay.
void DeleteRunAndAllItems(Tag run);

}  // namespace KXS::Routing

// What a copy across parts made: the error that stopped it before anything was made, or the new
// objects in the order made and, for each object copied, its copy. For a component the map also
// takes its instance to the new instance.
struct CopiedObjects {
  ErrorCode error = ErrorCode::kOk;
  Tags made;
  std::unordered_map<Tag, Tag> copies;
};
// Copies control points, segments, stock and components, with what they need, from the part that
// they lie in into `part`, where the first occurrence of their part under `part` puts them, moved
// by `motion`. Each copy carries its original's user attributes; a component's own are left to
// the caller. It fails for components placed by mating conditions that are not converted.
CopiedObjects ROUTE_transform_objects(Tag part, std::span<const Tag> objects,
                                      const Transform& motion);

// Joins every group of the part's control points that lie together.
void ROUTE_merge_duplicate_rcps_in_part(Tag part);
