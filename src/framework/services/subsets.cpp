// Worksets and their subsets, in which next-generation routing is done.
#include "framework/services/subsets.h"

#include <algorithm>

#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/system/runtime_environment.h"
#include "host/ui/assembly_ui.h"

namespace Context = KXS::Part::Context;

// Answers whether the active parts are subsets or worksets, and moves the work part into a subset.
// The queries treat a missing active part as a plain no, so the null test has to come before the
// part is examined. The move goes from the root part's subset instances to one instance, then to
// its part occurrence, and a null at any step leaves the work part alone.
bool UI_ROUTE_is_work_part_subset() {
  const Tag part = Context::GetActiveWorkPart();
  return part != kNullTag && KXS::PART_part::IsSubset(part);
}

bool UI_ROUTE_is_root_basic_workset() {
  const Tag part = Context::GetActiveRootPart();
  return part != kNullTag && KXS::PART_part::IsWorkset(part);
}

bool UI_ROUTE_is_5hx_subset_work_part() {
  return RTENV_is_5hx_routing_enabled() && UI_ROUTE_is_work_part_subset();
}

namespace {

// A logical design subset is worked in through the instance that its behaviour names.
Tag instance_to_work_in(Tag logical_subset) {
  const Tag behavior = KXS::Assy::Subset::SubsetInstance::GetBehaviorObject(logical_subset);
  return behavior == kNullTag ? kNullTag : KXS::Assy::Subset::Behavior::GetNamedInstance(behavior);
}

}  // namespace

void UI_ROUTE_set_work_part_to_subset() {
  namespace Subset = KXS::Assy::Subset::SubsetInstance;
  const Tags subsets = Subset::GetSubsetInstancesFromWorksetPart(Context::GetActiveRootPart());
  if (subsets.empty()) return;

  const auto logical = std::ranges::find_if(subsets, Subset::IsLogicalDesignSubset);
  // A logical subset that names no instance gives null here; the first subset is not tried in its
  // place, since it serves only when no logical one exists.
  const Tag instance = logical != subsets.end() ? instance_to_work_in(*logical) : subsets.front();
  const Tag part_occ = instance == kNullTag ? kNullTag : OCC_ask_part_occ_of_instance(instance);
  if (part_occ != kNullTag) UI_ASSY_set_work_part(part_occ);
}
