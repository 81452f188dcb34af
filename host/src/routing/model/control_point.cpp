// Control points and anchors.
#include "routing/model/control_point.h"

#include <algorithm>

#include "geometry/errors.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/routing/anchors.h"
#include "host/routing/tolerance.h"
#include "routing/model/part_manager.h"
#include "routing/model/port.h"
#include "routing/model/segment.h"
#include "system/observation.h"

namespace host {

void ControlPoint::links(om::Links& links) {
  RoutePosition::links(links);
  links.uses(port);
}

void ControlPoint::lose_parent(Tag parent) {
  if (parent != port) drop_parms();
}

void ControlPoint::update() {
  RoutePosition::update();
  const bool has_left_port = port && !coincide(position, ES_ask_coordinates_of_point(port),
                                               ROUTE_ask_length_tolerance(part()));
  if (has_left_port) port = kNullTag;
}

std::string Anchor::describe() const {
  const std::string name = ROUTE_ask_anchor_name(tag());
  return "anchor " + (name.empty() ? "" : in_quotes(name) + ' ') + text_of(position);
}

Tag create_rcp(Tag part, const Vec3& position, const Derivation& derivation) {
  ControlPoint rcp;
  rcp.position = finite(position);
  rcp.derivation = derivation;
  ensure_part_manager(part);
  return om::create(part, rcp);
}

Tag find_rcp(Tag part, const Vec3& position) {
  const Tags near = om::objects_near<ControlPoint>(part, to_position(finite(position)),
                                                   ROUTE_ask_length_tolerance(part));
  if (near.empty()) return kNullTag;
  return std::ranges::min(near, {}, [&](Tag rcp) { return distance(position_of(rcp), position); });
}

Tag find_or_create_rcp(Tag part, const Vec3& position) {
  const Tag existing = find_rcp(part, position);
  return existing ? existing : create_rcp(part, position);
}

void move_rcp(Tag rcp, const Vec3& position) {
  const auto moved = om::edit<ControlPoint>(rcp);
  moved->position = finite(position);
  moved->drop_parms();
  UPDATE_log_entity_to_update(rcp);
}

Tag create_anchor(Tag part, const Vec3& position, std::string name, const Derivation& derivation) {
  Anchor anchor;
  anchor.position = finite(position);
  anchor.derivation = derivation;
  const Tag tag = om::create(part, std::move(anchor));
  if (!name.empty()) KXS::Attr::UserName::Set(tag, name);
  return tag;
}

}  // namespace host

Tag ROUTE_find_rcp_at_position(const Vec3& position) {
  return host::find_rcp(CONTEXT_ask_work_part(), position);
}

Tag ES_ROUTE_ask_rcp_on_port(Tag port) {
  for (const Tag form : {ASSY_get_occ_in_work_part(port), port, OCC_ask_prototype_of_occ(port)}) {
    if (const Tag rcp = host::first_of(om::referrers<host::ControlPoint>(form))) return rcp;
  }
  const host::Port& stored = host::read_prototype<host::Port>(port);
  if (stored.kind != host::PortKind::kStock || !stored.derivation.object) return kNullTag;
  const SegmentEnds ends = om::read<host::Segment>(stored.derivation.object).ends;
  return stored.derivation.fraction == 0.0 ? ends.start : ends.end;
}

Tag ROUTE_ask_rcp_at_term_port(Tag port) {
  const Tag rcp = ES_ROUTE_ask_rcp_on_port(port);
  return rcp ? rcp : ROUTE_find_rcp_at_position(KXS::Routing::GetPositionInContext(port));
}

std::string ROUTE_ask_anchor_name(Tag anchor) {
  return om::UserObjectName(host::read_prototype<host::Anchor>(anchor).tag());
}

namespace KXS::Routing {

bool IsControlPoint(Tag object) { return host::find_prototype<host::ControlPoint>(object); }
bool IsPartAnchor(Tag object) { return host::find_prototype<host::Anchor>(object); }

}  // namespace KXS::Routing
