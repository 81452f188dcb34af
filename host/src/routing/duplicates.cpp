// The duplicate finder. Each object looks only at what lies near it, through the index by
// position, so the cost follows the groups and not the part.
#include "host/routing/duplicates.h"

#include <algorithm>

#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/system/tag_table.h"
#include "routing/model/control_point.h"
#include "routing/model/segment.h"

namespace {

using host::ControlPoint;
using host::Segment;

// `is_duplicate` depends only on the model, while `group_with_others` remembers what it has
// grouped. One finder must therefore serve the whole grouping, or a point could land in two
// groups.
class DuplicateFinder {
 public:
  DuplicateFinder(Tag part, double tolerance) : part_{part}, tolerance_{tolerance} {}

  bool is_duplicate(Tag object) const {
    if (om::is_a<ControlPoint>(object)) return !others_near(object).empty();
    if (const Segment* segment = om::find<Segment>(object)) return has_twin(*segment);
    return false;
  }

  // The control point with those that lie near it, unless it is in a group already.
  void group_with_others(Tag rcp, std::vector<Tags>& groups) {
    if (grouped_.contains(rcp)) return;
    Tags group = others_near(rcp);
    group.push_back(rcp);
    // A point belongs to one group at most, so the order of calls matters. With tolerance 1 and
    // points at 0, 0.8 and 1.6, starting from the first groups the first two; the third then finds
    // only a grouped neighbour and stays without a group.
    std::erase_if(group, [&](Tag other) { return grouped_.contains(other); });
    if (group.size() < 2) return;
    // Sorted by tag, so a group reads the same whichever member it was started from.
    std::ranges::sort(group);
    for (const Tag member : group) grouped_.insert(member, 0);
    groups.push_back(std::move(group));
  }

 private:
  Tags near(const Vec3& position) const {
    Tags found = om::objects_near<ControlPoint>(part_, host::to_position(position), tolerance_);
    // Objects marked for deletion are still in the index, so they are taken out here for both
    // kinds of search.
    std::erase_if(found, KXS::Routing::IsLoggedToDelete);
    return found;
  }

  Tags others_near(Tag rcp) const {
    Tags found = near(host::position_of(rcp));
    // The point lies at its own position and would otherwise be its own duplicate.
    std::erase(found, rcp);
    return found;
  }

  bool is_near(Tag rcp, const Vec3& position) const {
    return distance(host::position_of(rcp), position) <= tolerance_;
  }

  // Expects that the caller has already matched the start. Either end of the other segment may
  // meet this one's end, so one drawn the opposite way counts too. The middles tell apart
  // different shapes between the same points: a half circle of radius 5 passes 5 away from its
  // chord's middle.
  bool coincide(const Segment& segment, const Segment& other) const {
    const Vec3 end = host::position_of(segment.ends.end);
    const SegmentEnds ends = other.ends;
    const bool ends_meet = is_near(ends.end, end) || is_near(ends.start, end);
    const Vec3 middle = segment.shape.at_fraction(0.5).point;
    return ends_meet && distance(other.shape.at_fraction(0.5).point, middle) <= tolerance_;
  }

  // Another segment from near its start to near its end, through the same middle.
  bool has_twin(const Segment& segment) const {
    // Segments are reached through the control points near the start. That includes the segment's
    // own, so a twin that shares it is found, and the segment itself has to be skipped below.
    for (const Tag rcp : near(host::position_of(segment.ends.start))) {
      for (const Tag other : ES_ROUTE_ask_rcp_segments(rcp)) {
        if (other == segment.tag() || KXS::Routing::IsLoggedToDelete(other)) continue;
        if (coincide(segment, om::read<Segment>(other))) return true;
      }
    }
    return false;
  }

  Tag part_;
  double tolerance_;
  host::TagTable grouped_;
};

// The lookup comes first because a tag may no longer name an object; such a tag is simply not
// present.
bool is_present(Tag object, Tag part) {
  const om::Object* found = om::find(object);
  return found && found->part() == part && !KXS::Routing::IsLoggedToDelete(object);
}

}  // namespace

bool ROUTE_part_duplicates_s::found_any() const {
  return std::ranges::any_of(duplicates, [](const Tags& tags) { return !tags.empty(); });
}

ROUTE_part_duplicates_s ROUTE_find_part_duplicate_sets(Tag part, std::span<const Tags> groups,
                                                       double tolerance) {
  if (!part) part = CONTEXT_ask_work_part();
  DuplicateFinder finder{part, tolerance};
  ROUTE_part_duplicates_s found;
  for (const Tags& group : groups) {
    // A list is added for each group even if it stays empty, so that results and groups have the
    // same positions.
    Tags& duplicates = found.duplicates.emplace_back();
    host::TagTable seen;
    for (const Tag object : group) {
      // A tag given twice in a group is reported once, but one that stands in two groups is
      // reported in both.
      if (!seen.insert(object, 0) || !is_present(object, part)) continue;
      if (finder.is_duplicate(object)) duplicates.push_back(object);
    }
  }
  // Grouping runs over the finished lists. An object reported in two of them is grouped once,
  // since the finder remembers it.
  for (const Tags& duplicates : found.duplicates) {
    for (const Tag object : duplicates) {
      if (om::is_a<ControlPoint>(object)) finder.group_with_others(object, found.coincident_rcps);
    }
  }
  return found;
}
