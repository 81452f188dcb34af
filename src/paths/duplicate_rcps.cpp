// The duplicates that a copy made: those that the user removes, and copied control points that are
// joined to those they lie on.
#include "paths/duplicate_rcps.h"

#include <algorithm>
#include <unordered_map>

#include "host/geometry/update.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/control_points.h"
#include "host/routing/segments.h"
#include "host/routing/tag_lists.h"
#include "host/system/tag_sets.h"
#include "lumvar/resolve_duplicates.h"

namespace {

bool is_live(Tag object) { return object != kNullTag && !UPDATE_is_logged_for_delete(object); }

}  // namespace

Tags chosen_for_removal(const std::vector<Tags>& sets, const ROUTE_part_duplicates_s& found) {
  const TagListArray set_array{sets};
  const TagListArray duplicate_array{found.duplicates};
  auto* set_lists = set_array.get();
  auto* duplicate_lists = duplicate_array.get();
  const auto chosen = OM_create_tag_set();
  UI_ROUTE_resolve_duplicates(set_array.count(), &set_lists, &duplicate_lists, chosen.get());
  return OM_flatten_tag_set(*chosen);
}

Tags merge_duplicate_rcps(const ROUTE_part_duplicates_s& found, double tolerance) {
  std::unordered_map<Tag, std::size_t> group_of;
  for (std::size_t group = 0; group < found.coincident_rcps.size(); ++group) {
    for (const Tag rcp : found.coincident_rcps[group]) group_of.try_emplace(rcp, group);
  }
  std::vector<bool> merged(found.coincident_rcps.size(), false);
  const auto manager = journaled<VQOpen::Routing::RouteManager>();
  const Tag part = CONTEXT_ask_work_part();
  Tags deleted;
  for (const Tags& duplicates : found.duplicates) {
    const auto is_live_segment = [](Tag object) {
      return is_live(object) && KXS::Routing::IsSegment(object);
    };
    if (std::ranges::any_of(duplicates, is_live_segment)) continue;
    for (const Tag rcp : duplicates) {
      if (!is_live(rcp) || !KXS::Routing::IsControlPoint(rcp)) continue;
      const auto group = group_of.find(rcp);
      if (group == group_of.end() || merged[group->second]) continue;
      merged[group->second] = true;
      const Tags& members = found.coincident_rcps[group->second];
      manager.MergeDuplicateRcps(part, members, tolerance);
      for (const Tag member : members) {
        if (UPDATE_is_logged_for_delete(member)) deleted.push_back(member);
      }
    }
  }
  return deleted;
}
