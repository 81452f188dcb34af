// Turning a point that the user gave into one of the work part, and into a control point there.
#include "paths/create_path/points.h"

#include <algorithm>

#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/geometry/references.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/line_geometry.h"
#include "host/routing/ports.h"
#include "paths/create_path/segments.h"

namespace create_path {
namespace {

// What a control point on a point is to be made from.
struct PointAnalysis {
  bool is_plain = true;  // it is to follow nothing
  Tag port = kNullTag;
  Tag segment = kNullTag;
  double parameter = 0.0;  // on the segment
};

// Sorts a point into one of four cases. A point that is not smart, or one on a segment outside the
// work occurrence, gives a plain position. One on a segment of the work part gives the place to
// cut, whatever the smart setting says. Otherwise the port is looked up, and the setting decides
// whether a point without one is followed.
PointAnalysis CP_analyse_smart_point(const Settings& settings, Tag point) {
  if (!SO_is_so(point)) return {};
  if (const auto on = POINT_ask_on_curve_parms(point); on && KXS::Routing::IsSegment(on->curve)) {
    if (!is_in_work_occurrence(point) || !is_in_work_occurrence(on->curve)) return {};
    return {.segment = on->curve, .parameter = ROUTE_denormalize_parm(on->curve, on->t)};
  }
  const Tag port = CP_ask_port_of_point(point);
  return {.is_plain = !settings.create_smart_rcps,
          .port = KXS::Routing::IsStockPort(port) ? kNullTag : port};
}

PlacedRcp rcp_inside_segment(Session& session, const PointAnalysis& on, const Vec3& position) {
  CP_note_stock_start(session, on.segment);
  CP_subdivide_segment(session, on.segment, on.parameter);
  // The cut has already continued the path to this control point. When the caller continues to it
  // again, it equals the last one, so no second segment is made.
  return {find_rcp_at(position), true};
}

bool is_used_by_datum_csys(Tag point) {
  return std::ranges::any_of(OM_ask_referencing_top_objects(point), DATUM_CSYS_is_csys_frec);
}

}  // namespace

GivenPoint point_from(const PointTool& tool, Tag made) { return {made, tool.made(made)}; }

// The answer belongs to the work part: the prototype itself, a plain copy, or an extract tied to
// the source through an assembly transform. Both kinds of copy are marked temporary, while a point
// that was already in the work part keeps its flag.
GivenPoint CP_bring_into_work_part(const GivenPoint& point) {
  const Tag prototype = OCC_ask_prototype_of_occ(point.tag);
  if (is_in_work_occurrence(point.tag)) {
    if (point.is_temporary) ROUTE_set_pnt_curve_parms_fixed_t(prototype);
    return {prototype, point.is_temporary};
  }
  if (!SO_is_so(prototype)) {
    return CP_replace_by_plain_point(point, in_work_part(shown_position(point.tag)));
  }
  const Tag part = CONTEXT_ask_work_part();
  const Tag xform = XFORM_assy_context_parms_create(part, CONTEXT_ask_work_occ(),
                                                    OCC_ask_part_occurrence(point.tag),
                                                    UpdateOption::kAfterParents);
  return {POINT_create_extract(part, prototype, xform), true};
}

GivenPoint CP_replace_by_plain_point(const GivenPoint& point, const Vec3& position) {
  // The point is logged here and goes at the next update; one of the user's own stays.
  if (point.is_temporary) UPDATE_log_entity_to_delete(point.tag);
  return {ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), position), true};
}

// For an extract the search moves to the source point and to the occurrence it was taken from,
// because the port is a parent of the source and not of the copy.
Tag CP_ask_port_of_point(Tag point) {
  Tag part_occ = OCC_ask_part_occurrence(point);
  if (const std::optional<ExtractData> extract = IP_ask_data_of_extract_so(point)) {
    point = extract->source;
    // The source's part must be loaded before its parents can be asked for.
    PART_ensure_parts_fully_loaded(PART_ask_part_of_object(point));
    const auto context = extract->xform ? XFORM_ask_assy_context(extract->xform) : std::nullopt;
    part_occ = context ? context->source_occ : kNullTag;
  }
  const Tags parents = SO_ask_parents_of_kind(point, SmartKind::kPointAtObject);
  if (parents.empty() || !KXS::Routing::IsPort(parents[0])) return kNullTag;
  const bool is_inside =
      part_occ && PART_ask_part_of_object(parents[0]) == OCC_ask_prototype_of_occ(part_occ);
  // A port in the part of that occurrence is answered as its occurrence, so that it has its place
  // in the assembly. Any other port is answered as found.
  return is_inside ? OCC_establish_occurrence(part_occ, parents[0]) : parents[0];
}

PlacedRcp CP_create_rcp_on_point(Session& session, const GivenPoint& point) {
  const PointAnalysis analysis = CP_analyse_smart_point(session.settings, point.tag);
  // The port is tried before is_plain, so it is used even with smart control points switched off.
  // Recording it is what makes the Port axis available.
  if (analysis.port) {
    session.simple.port = analysis.port;
    const PlacedRcp placed = rcp_at_port(analysis.port);
    CP_note_stock_start(session, analysis.port);
    if (point.is_temporary) delete_without_update(point.tag);
    return placed;
  }
  // The control point follows this point, so even a temporary one must stay.
  if (!analysis.is_plain) return rcp_on_point(point.tag);

  // The position is taken before the cut and before the point is deleted, as both steps below
  // depend on it.
  const Vec3 position = shown_position(point.tag);
  const PlacedRcp placed =
      analysis.segment ? rcp_inside_segment(session, analysis, position) : rcp_at(position);
  // A temporary point that a datum coordinate system refers to is kept, since deleting it would
  // take away what the datum is built on.
  if (point.is_temporary && !is_used_by_datum_csys(point.tag)) {
    UPDATE_log_entity_to_delete(point.tag);
    UPDATE_do_update();
  }
  return placed;
}

}  // namespace create_path
