// Ports, and the queries about them.
#include "routing/model/port.h"

#include <algorithm>
#include <functional>

#include "geometry/errors.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/port_properties.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "routing/model/control_point.h"
#include "routing/model/part_manager.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"

namespace host {
namespace {

// By PortNumberId.
constexpr PortValue Port::*kValues[] = {&Port::clock_increment, &Port::engagement, &Port::extension,
                                        &Port::back_extension, &Port::cut_back};

// A directed object gives its own direction. Anything else is read as a point, and the vector runs
// from `from` to it, so it is not of unit length; Port::update() projects and normalises it.
Vec3 aim_of(Tag rotation_object, const Vec3& from) {
  if (find_prototype<Directed>(rotation_object)) return DIRR_ask_direction(rotation_object);
  return ES_ask_coordinates_of_point(rotation_object) - from;
}

}  // namespace

Spellings<PortKind> port_spellings() {
  static constexpr Spelling<PortKind> kSpellings[] = {
      {PortKind::kFitting, "fitting"}, {PortKind::kFixture, "fixture"},
      {PortKind::kMulti, "multi"},     {PortKind::kTerminal, "terminal"},
      {PortKind::kStock, "stock"},
  };
  return kSpellings;
}

// The walk over kValues covers the scalars of all five numbers. update() and
// ROUTE_ask_port_properties() walk the same table, so a new PortValue has to be added there to be
// linked, refreshed and reported.
void Port::links(om::Links& links) {
  RoutePosition::links(links);
  links.uses(rotation_object);
  links.needs(multi_port);
  for (const auto value : kValues) links.uses((this->*value).scalar);
}

std::string Port::describe() const {
  return formatted("%s port %s along %s", word_for(port_spellings(), kind), text_of(position),
                   text_of(align));
}

// Only the derivation's object and its context count here; losing the rotation object or a scalar
// leaves the parameters alone.
void Port::lose_parent(Tag parent) {
  if (parent == derivation.object || parent == derivation.context) drop_parms();
}

void Port::update() {
  // The position comes first because aim_of() measures from it, and the align vector before the
  // rotation because the rotation is projected on the plane across it. With position (0, 0, 1),
  // align (0, 0, 1) and a rotation point at (3, 4, 5), the aim is (3, 4, 4), its projection (3, 4,
  // 0) and the rotation (0.6, 0.8, 0).
  RoutePosition::update();
  // Derivations without a direction, such as from an arc's centre, leave the align vector as it
  // is.
  if (derivation.object) align = derivation.direction().value_or(align);
  if (rotation_object) rotation = aim_of(rotation_object, position);
  // A stock port takes some perpendicular of its align vector, whatever rotation object it has.
  if (kind == PortKind::kStock) rotation = any_perpendicular(align);
  rotation = unit(project_on_plane(rotation, align));
  for (const auto member : kValues) {
    PortValue& number = this->*member;
    if (number.scalar) number.value = SCALAR_ask_double(number.scalar);
  }
}

Tag create_port(Tag part, Port port) {
  port.position = finite(port.position);
  port.align = direction_of(port.align);
  // Projects on the plane across the align vector, which therefore has to be settled first.
  port.rotation = unit(project_on_plane(finite(port.rotation), port.align));
  ensure_part_manager(part);
  return om::create(part, std::move(port));
}

Tags qualified_ports(Tag part) {
  Tags ports = om::objects_in<Port>(part);
  std::erase_if(ports, KXS::Routing::IsStockPort);
  return ports;
}

std::string port_name(Tag port_occ) {
  return KXS::OM::UserObjectName(OCC_ask_prototype_of_occ(port_occ));
}

}  // namespace host

using host::Port;
using host::PortKind;

namespace {

bool is_port_of_kind(Tag object, PortKind kind) {
  const Port* port = host::find_prototype<Port>(object);
  return port && port->kind == kind;
}

// The port that the control point follows, and those of the stocks that end there.
void add_ports_at(Tag rcp, Tags& ports) {
  // Nothing here removes duplicates: a port that is reached in two of these ways is listed twice.
  const auto& stored = om::read<host::ControlPoint>(rcp);
  if (stored.derivation.kind == DerivationKind::kPort) ports.push_back(stored.derivation.object);
  if (stored.port) ports.push_back(stored.port);
  for (const Tag segment : om::referrers<host::Segment>(rcp)) {
    for (const Tag port : om::referrers<Port>(segment)) {
      // A segment has two ends and its ports may sit at either, so only those at this control
      // point are taken.
      if (ES_ROUTE_ask_rcp_on_port(port) == rcp) ports.push_back(port);
    }
  }
}

}  // namespace

Tag ROUTE_create_port_group(Tag part, const Tags& ports) {
  // Checks every member before anything is created, so a wrong one raises without leaving a group
  // behind.
  for (const Tag port : ports) {
    if (!KXS::Routing::IsPort(port)) ERROR_raise(ErrorCode::kRouteInvalidObject);
  }
  host::PortGroup group;
  group.ports = ports;
  return om::create(part, group);
}

Tags ROUTE_ask_port_groups_of_port(Tag port) { return om::referrers<host::PortGroup>(port); }

// The first test that matches decides. A port answers itself, a segment the ports at its start and
// then those at its end, and an object that fits no case an empty list.
Tags ROUTE_ask_object_ports(Tag object) {
  if (KXS::Routing::IsPort(object)) return {object};
  Tags ports;
  if (const auto* rcp = host::find_prototype<host::ControlPoint>(object)) {
    add_ports_at(rcp->tag(), ports);
  } else if (const auto* segment = host::find_prototype<host::Segment>(object)) {
    add_ports_at(segment->ends.start, ports);
    add_ports_at(segment->ends.end, ports);
  } else if (const Tag stock = ROUTE_ask_object_stock(object)) {
    ports = om::read<host::Stock>(stock).ports;
  } else if (OCC_is_part_occurrence(object) || OCC_is_instance(object)) {
    ports = ROUTE_find_port_occs(object);
  } else if (const auto* group = om::find<host::PortGroup>(object)) {
    ports = group->ports;
  }
  return ports;
}

Tags ROUTE_find_port_occs(Tag component) {
  if (OCC_is_instance(component)) component = OCC_ask_part_occ_of_instance(component);
  const Tag part = OCC_ask_part_of_part_occ_tol(component);
  Tags ports = part ? host::qualified_ports(part) : Tags{};
  // The ports so far belong to the part itself; each is replaced by its occurrence under this
  // component.
  for (Tag& port : ports) port = OCC_establish_occurrence(component, port);
  return ports;
}

Tags ROUTE_ask_multiport_terminals(Tag multi_port) {
  Tags terminals = host::users_of<Port>(multi_port);
  std::erase_if(terminals, [](Tag port) { return !KXS::Routing::IsTerminalPort(port); });
  return terminals;
}

namespace host {

bool NameSet::contains(std::string_view name) const {
  // Relies on the order that insert() and erase() keep. The transparent std::less<> compares the
  // view with the stored strings without building a string.
  return std::ranges::binary_search(names_, name, std::less<>{});
}

void NameSet::insert(std::span<const std::string> names) {
  // Kept as a count, not an iterator, because the insertion may reallocate the list. Only the new
  // tail is sorted before the merge: {a, c} with {c, b} becomes {a, c, c, b}, then {a, c, b, c}
  // after the sort, {a, b, c, c} after the merge and {a, b, c} without repeats.
  const auto kept = static_cast<std::ptrdiff_t>(names_.size());
  names_.insert(names_.end(), names.begin(), names.end());
  const auto added = names_.begin() + kept;
  std::sort(added, names_.end());
  std::inplace_merge(names_.begin(), added, names_.end());
  names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
}

void NameSet::erase(std::span<const std::string> names) {
  // Views spare a copy of each name. Sorting them lets one pass over the stored names look each up
  // by binary search, and the names that remain keep their order.
  std::vector<std::string_view> gone{names.begin(), names.end()};
  std::ranges::sort(gone);
  std::erase_if(names_, [&](const std::string& name) {
    return std::ranges::binary_search(gone, std::string_view{name});
  });
}

}  // namespace host

std::vector<std::string> ROUTE_ask_multiport_virtual_terminals(Tag multi_port) {
  const auto& names = host::read_prototype<Port>(multi_port).virtual_terminals;
  return {names.begin(), names.end()};
}

std::string ROUTE_ask_terminal_name(Tag terminal_port) {
  const auto name = ROUTE_FindCharxByTitle(terminal_port, charx_title::kUniqueId);
  return name ? name->GetString() : "";
}

// Has three answers: the tag of a real terminal, the null tag for a name that is only virtual, and
// nothing for an unknown name. Callers must test the optional before the tag. A real terminal wins
// over a virtual one of the same name.
std::optional<Tag> ROUTE_find_terminal_port(Tag multi_port, const std::string& name) {
  for (const Tag terminal : ROUTE_ask_multiport_terminals(multi_port)) {
    if (ROUTE_ask_terminal_name(terminal) == name) return terminal;
  }
  if (host::read_prototype<Port>(multi_port).virtual_terminals.contains(name)) return kNullTag;
  return std::nullopt;
}

PortType ROUTE_ask_port_type(Tag port) {
  // The internal flag outranks the kind, so an internal fitting port is reported as internal.
  if (host::has_flag<Port>(port, host::Flag::kInternal)) return PortType::kInternal;
  return is_port_of_kind(port, PortKind::kFitting) ? PortType::kFitting : PortType::kOther;
}

PortProperties ROUTE_ask_port_properties(Tag tag) {
  const Port& port = host::read_prototype<Port>(tag);
  PortProperties properties{{}, port.rotation_object, port.flow, port.allows_multiple_connections};
  std::ranges::transform(host::kValues, properties.numbers.begin(), [&](auto member) {
    return PortProperties::Number{(port.*member).value, (port.*member).scalar};
  });
  return properties;
}

void ROUTE_set_port_allows_multiple_connections(Tag port, bool allowed) {
  om::edit<Port>(port)->allows_multiple_connections = allowed;
}

std::optional<CharxValue> ROUTE_find_port_charx(std::string_view title, CharxType type, Tag port) {
  const std::optional<CharxValue> value = ROUTE_FindCharxByTitle(port, title);
  // A characteristic with the right title but another type counts as not found.
  return value && value->GetType() == type ? value : std::nullopt;
}

double ROUTE_ask_port_extension_length(Tag port) {
  return host::read_prototype<Port>(port).extension.value;
}

bool ROUTE_ask_port_is_division_port(Tag port) {
  return host::has_flag<Port>(port, host::Flag::kDivision);
}

bool ROUTE_ask_port_is_extracted(Tag port) {
  return KXS::Routing::IsPort(port) && OCC_is_occurrence(port);
}

Tag ROUTE_extract_port(Tag port_occ) { return ASSY_get_occ_in_work_part(port_occ); }

Tags ROUTE_get_extracted_ports_of_part_occ(Tag part_occ) {
  const Tag in_work_part = ASSY_get_occ_in_work_part(part_occ);
  // Falls back on the occurrence itself when the work part has no counterpart of it.
  return ROUTE_find_port_occs(in_work_part ? in_work_part : part_occ);
}

Tag ROUTE_get_port_occ_from_port(Tag port) {
  if (!ROUTE_ask_port_is_extracted(port)) ERROR_raise(ErrorCode::kRouteInvalidObject);
  return port;
}

namespace KXS::Routing {

bool IsPort(Tag object) { return host::find_prototype<host::Port>(object); }
bool IsFixturePort(Tag object) { return is_port_of_kind(object, PortKind::kFixture); }
bool IsMultiPort(Tag object) { return is_port_of_kind(object, PortKind::kMulti); }
bool IsTerminalPort(Tag object) { return is_port_of_kind(object, PortKind::kTerminal); }
bool IsStockPort(Tag object) { return is_port_of_kind(object, PortKind::kStock); }

bool GetRotateVectorFlag(Tag object) {
  // An object that is not a port answers no before any rotation is read.
  return IsPort(object) && !is_zero(host::read_prototype<host::Port>(object).rotation);
}

Vec3 GetAlignVectorInContext(Tag port) {
  return OCC_ask_transform_in_work(port).vector(host::read_prototype<host::Port>(port).align);
}

Vec3 GetRotateVectorInContext(Tag port) {
  return OCC_ask_transform_in_work(port).vector(host::read_prototype<host::Port>(port).rotation);
}

double GetClockAngleValue(Tag port) {
  return host::read_prototype<host::Port>(port).clock_increment.value;
}

Tag GetMultiPortFromTerminalPort(Tag port) {
  return host::read_prototype<host::Port>(port).multi_port;
}

bool DivisionsBuilder::IsPortValidForSplit(Tag port) {
  return (is_port_of_kind(port, PortKind::kFitting) || IsStockPort(port)) &&
         !GetPortConnection(port) && !ROUTE_ask_port_is_division_port(port);
}

}  // namespace KXS::Routing
