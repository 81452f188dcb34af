// Linked ports: the work part's ports that follow a port of a component outside it, and the port
// groups that stand in the work part for such a component.
#include <algorithm>

#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/system/errors.h"
#include "routing/model/port.h"

namespace {

using host::Port;

// Both tests matter: a port derived from some other kind of object, or from a port without a
// context, does not count as linked.
bool is_linked(const Port& port) {
  return port.derivation.kind == DerivationKind::kPort && port.derivation.context != kNullTag;
}

// With no work occurrence the answer is false for every object, so link_port_into_work raises and
// the queries below come back empty or null.
bool lies_outside_work_part(Tag object) {
  return CONTEXT_ask_work_occ() != kNullTag && OCC_is_occurrence(object) &&
         ASSY_get_occ_in_work_part(object) == kNullTag;
}

// The work part's linked ports that follow one port occurrence.
void add_links_of(Tag port_occ, Tag work_part, Tags& linked) {
  for (const Tag port : om::referrers<Port>(port_occ)) {
    const Port& stored = om::read<Port>(port);
    // Being a referrer is not enough. The port must sit in the work part, and the occurrence must
    // be the object of its derivation rather than something it refers to in another way.
    if (stored.part() == work_part && is_linked(stored) && stored.derivation.object == port_occ) {
      linked.push_back(port);
    }
  }
}

// Both lists are copies, sorted so that order does not count: {7, 3} matches {3, 7}, but {3, 7, 9}
// does not.
bool holds_exactly(const host::PortGroup& group, Tags ports) {
  Tags held = group.ports;
  std::ranges::sort(held);
  std::ranges::sort(ports);
  return held == ports;
}

}  // namespace

namespace host {

Tag link_port_into_work(Tag port_occ) {
  if (!KXS::Routing::IsPort(port_occ) || !lies_outside_work_part(port_occ)) {
    ERROR_raise(ErrorCode::kRouteInvalidObject);
  }
  Port port;
  port.derivation = Derivation::from_pick(DerivationKind::kPort, port_occ);
  // Position and direction come from the derivation, so they are read through the same context
  // that the link will follow later. A source without a direction gets the Z axis.
  port.position = port.derivation.position();
  port.align = port.derivation.direction().value_or(kZAxis);
  const Tag linked = create_port(CONTEXT_ask_work_part(), port);
  // The attributes are read from the prototype, since `port_occ` is known to be an occurrence
  // here.
  KXS::Attr::CopyUserAttributes(OCC_ask_prototype_of_occ(port_occ), linked, true);
  return linked;
}

}  // namespace host

Tags ROUTE_get_all_zola_ports_in_work(Tag object) {
  Tags linked;
  if (!lies_outside_work_part(object)) return linked;
  const Tag work_part = CONTEXT_ask_work_part();
  for (const Tag port_occ : ROUTE_ask_object_ports(object))
    add_links_of(port_occ, work_part, linked);
  std::ranges::sort(linked);
  return linked;
}

Tag ROUTE_get_group_of_zola_ports_in_work(Tag object) {
  const Tags linked = ROUTE_get_all_zola_ports_in_work(object);
  if (linked.empty()) return kNullTag;
  // A group that holds all the linked ports must hold the first one, so the groups of that one
  // port are enough to search.
  for (const Tag group : ROUTE_ask_port_groups_of_port(linked.front())) {
    if (holds_exactly(om::read<host::PortGroup>(group), linked)) return group;
  }
  return kNullTag;
}

// Does not look for an existing group; ROUTE_get_group_of_zola_ports_in_work does that. Null means
// that there was nothing to group.
Tag ROUTE_group_zola_ports_in_work(Tag object) {
  const Tags linked = ROUTE_get_all_zola_ports_in_work(object);
  return linked.empty() ? kNullTag : ROUTE_create_port_group(CONTEXT_ask_work_part(), linked);
}

Tag ROUTE_ask_zola_port_source(Tag port) {
  const auto* stored = om::find<host::Port>(port);
  return stored && is_linked(*stored) ? stored->derivation.object : kNullTag;
}
