// Both rules measure single segments, so a concurrent check looks only at the segments in and
// next to the logged objects.
#include <algorithm>

#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "routing/model/corner.h"
#include "routing/site/application_view.h"
#include "routing/site/design_rules.h"
#include "system/settings.h"

namespace host {
namespace {

using KXS::Routing::IsSegment;

// No value means that the rule does not apply, which apply_rule treats as passing. Here that is
// any segment without a bend corner.
std::optional<double> bend_radius(Tag segment) {
  if (ES_ROUTE_ask_segment_bend_crnr(segment) == kNullTag) return std::nullopt;
  return ROUTE_ask_tag_corner_info(segment)->radius;
}

// Only a straight that leads into a bend has to be long enough for the machine to grip it.
std::optional<double> straight_length(Tag segment) {
  using KXS::Routing::Position::GetPosition;
  if (om::read(segment).entity_type() != EntityType::kLine) return std::nullopt;
  const auto [start, end] = ES_ROUTE_ask_segment_end_objs(segment);
  // One bend end is enough to make the rule apply. A straight with no bend at either end is not
  // measured, however short it is.
  if (!ROUTE_is_rcp_bend_seg_rcp(start) && !ROUTE_is_rcp_bend_seg_rcp(end)) return std::nullopt;
  return distance(GetPosition(start), GetPosition(end));
}

std::optional<double> measure(const DesignRule& rule, Tag segment) {
  // Every kind other than the bend radius is measured as a straight length, so a further kind of
  // rule needs its own branch here.
  const bool of_radius = rule.kind == DesignRule::Kind::kMinimumBendRadius;
  return of_radius ? bend_radius(segment) : straight_length(segment);
}

double limit_in(Tag part, const DesignRule& rule) {
  // Rules state their limits in millimetres, while segments are measured in the units of the part.
  // In an inch part a limit of 50.8 becomes 2.
  return PART_ask_units(part) == PartUnits::kInches ? rule.limit / kMillimetresPerInch : rule.limit;
}

// The rule is recognised by its name, so rules need different names: two with the same name would
// share one violation on a segment.
Tag find_violation(const DesignRule& rule, Tag segment) {
  for (const Tag violation : om::referrers<Violation>(segment)) {
    if (om::read<Violation>(violation).rule == rule.name) return violation;
  }
  return kNullTag;
}

// The segment's violation of the rule, or null. One that the user has overridden stays so.
Tag apply_rule(Tag part, const DesignRule& rule, Tag segment) {
  const Tag known = find_violation(rule, segment);
  const std::optional<double> measured = measure(rule, segment);
  const double limit = limit_in(part, rule);
  // The tolerance counts in the segment's favour. With a limit of 10 and a tolerance of 0.01, a
  // measure of 9.995 passes and 9.98 does not. A violation left from an earlier check is destroyed
  // as soon as the segment passes or the rule no longer applies to it.
  if (!measured || *measured >= limit - ROUTE_ask_length_tolerance(segment)) {
    om::destroy(known);
    return kNullTag;
  }
  // A known violation is edited in place, not replaced, so its tag stays valid and an override on
  // it is kept while the measure and limit are brought up to date.
  const Tag tag = known != kNullTag ? known : om::create(part, Violation{});
  const auto violation = om::edit<Violation>(tag);
  violation->rule = rule.name;
  violation->objects = {segment};
  violation->measured = *measured;
  violation->limit = limit;
  return tag;
}

// Reduces any kind of logged object to segments. A corner without a segment of its own falls
// through to the control point test, and an object of no listed kind gives an empty list.
Tags segments_of(Tag object) {
  if (IsSegment(object)) return {object};
  if (KXS::Routing::IsStock(object)) return ROUTE_stock_ask_segments(object);
  if (OCC_is_part_occurrence(object)) return ROUTE_ask_part_interior_segs(object);
  if (const auto corner = ROUTE_ask_tag_corner_info(object)) {
    const Tag segment = read_prototype<Corner>(corner->corner).segment;
    if (segment != kNullTag) return {segment};
  }
  return KXS::Routing::IsControlPoint(object) ? ES_ROUTE_ask_rcp_segments(object) : Tags{};
}

// In ascending order of tags, each once.
Tags segments_near_logged_objects() {
  Tags segments;
  for (const Tag object : logged_objects()) {
    // An object may have been deleted since it was logged, and the calls below need a live one.
    if (!om::is_alive(object)) continue;
    for (const Tag segment : segments_of(object)) {
      const auto [start, end] = ES_ROUTE_ask_segment_end_objs(segment);
      for (const Tag rcp : {start, end}) {
        // Asking both ends for all segments that meet there brings in the neighbours and the
        // segment itself. In a chain A, B, C with B logged, this collects A, B, B, C.
        const Tags meeting = ES_ROUTE_ask_rcp_segments(rcp);
        segments.insert(segments.end(), meeting.begin(), meeting.end());
      }
    }
  }
  // std::ranges::unique drops only equal neighbours, so the sort has to come first.
  std::ranges::sort(segments);
  segments.erase(std::ranges::unique(segments).begin(), segments.end());
  return segments;
}

Tags segments_to_check(Tag part, DesignRuleCheckMode mode) {
  Tags candidates;
  if (mode == DesignRuleCheckMode::kInteractive) {
    candidates = om::objects_in(part);
  } else {
    candidates = segments_near_logged_objects();
  }
  // An interactive check starts from everything in the part, and a concurrent one can reach
  // segments elsewhere. Both are cut down to segments that belong to this part and are not
  // occurrences, since the violations are created in it.
  std::erase_if(candidates, [&](Tag object) {
    return !IsSegment(object) || OCC_is_occurrence(object) || om::read(object).part() != part;
  });
  return candidates;
}

}  // namespace

DesignRuleCheckResult check_design_rules(Tag part, DesignRuleCheckMode mode) {
  DesignRuleCheckResult result{.error = scripted_failure("design-rule-check")};
  // A scripted failure returns before any violation is created, changed or destroyed.
  if (result.error != ErrorCode::kOk) return result;
  for (const Tag segment : segments_to_check(part, mode)) {
    for (const DesignRule& rule : current_view().design_rules) {
      // A concurrent check leaves the violations of skipped rules as they are: it neither updates
      // nor clears them.
      if (mode == DesignRuleCheckMode::kConcurrent && !rule.concurrent) continue;
      const Tag violation = apply_rule(part, rule, segment);
      // Overridden violations are in the result too, because apply_rule returns the tag whether or
      // not there is an override.
      if (violation != kNullTag) result.violations.push_back(violation);
    }
  }
  fault_point("design-rule");
  return result;
}

}  // namespace host
