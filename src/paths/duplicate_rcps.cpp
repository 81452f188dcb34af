// The duplicates that a copy made: those that the user removes, and copied control points that are
// joined to those they lie on.
#include "paths/duplicate_rcps.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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
  // Each control point with its first group, sorted by tag.
  std::vector<std::pair<Tag, std::size_t>> group_of;
  for (std::size_t group = 0; group < found.coincident_rcps.size(); ++group) {
    for (const Tag rcp : found.coincident_rcps[group]) group_of.emplace_back(rcp, group);
  }
  std::ranges::sort(group_of);
  const auto first_group = [&](Tag rcp) -> std::optional<std::size_t> {
    const auto at =
        std::ranges::lower_bound(group_of, rcp, {}, &std::pair<Tag, std::size_t>::first);
    if (at == group_of.end() || at->first != rcp) return std::nullopt;
    return at->second;
  };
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
      const std::optional<std::size_t> group = first_group(rcp);
      if (!group || merged[*group]) continue;
      merged[*group] = true;
      const Tags& members = found.coincident_rcps[*group];
      manager.MergeDuplicateRcps(part, members, tolerance);
      for (const Tag member : members) {
        if (UPDATE_is_logged_for_delete(member)) deleted.push_back(member);
      }
    }
  }
  return deleted;
}
