/*
 * Creates routing ports and edits their stored fields, writing a journal line before the model is
 * touched. The create operations build a host::Port value with port_of and pass it to
 * host::create_port, so the port is complete when it is stored. Most later edits go through
 * changed, which logs the port for update and opens it for editing. Numbers that an expression may
 * drive take one more step through set_number, which ties the value to a scalar object. Positions
 * go through place instead, because they are edited as host::RoutePosition rather than as
 * host::Port.
 */
#include "host/journal/ports.h"

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "host/routing/characteristics.h"
#include "host/routing/port_properties.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "journal/call_text.h"
#include "journal/characteristics.h"
#include "routing/model/port.h"

namespace VQOpen::Routing {
namespace {

// Logs the port for update and opens it in one step, so a setter that writes through the result
// needs no logging of its own. Callers use the result within a single statement and do not keep
// it.
om::Edit<host::Port> changed(Tag port) {
  UPDATE_log_entity_to_update(port);
  return om::edit<host::Port>(port);
}

// Fills a port in memory; nothing reaches a part until host::create_port is given the result. A
// null parent leaves the derivation at its default, and a missing rotation does the same for the
// rotation fields.
host::Port port_of(host::PortKind kind, const PortPlacement& place,
                   const std::optional<PortRotation>& rotation) {
  host::Port port;
  port.kind = kind;
  port.position = place.origin;
  port.align = place.align;
  if (place.parent != kNullTag) {
    // The parent is either an axis or treated as a point: whatever is not of type kAxis gets a
    // kPoint derivation.
    const bool is_axis = om::read(place.parent).entity_type() == EntityType::kAxis;
    port.derivation = host::Derivation::from_pick(
        is_axis ? DerivationKind::kAxis : DerivationKind::kPoint, place.parent);
  }
  if (rotation) {
    port.rotation = rotation->vector;
    port.rotation_object = rotation->object;
    // Sets the plain number only. Tying the angle to an expression takes SetClockingAngle.
    port.clock_increment.value = rotation->clocking_angle;
  }
  return port;
}

// Writes position and derivation together, so an object never keeps the link to an old point
// beside a new position.
void place(Tag object, const Vec3& position, const host::Derivation& derivation) {
  const auto edited = om::edit<host::RoutePosition>(object);
  edited->position = position;
  edited->derivation = derivation;
  UPDATE_log_entity_to_update(object);
}

// Gives the scalar that stands for an expression, taking the first one that already refers to it,
// so repeated calls with the same expression do not pile up scalars. A new scalar is made in the
// expression's own part, which may differ from the port's part. A null expression gives a null
// scalar.
Tag scalar_of(Tag expression) {
  if (expression == kNullTag) return kNullTag;
  const Tag scalar = host::first_of(om::referrers<host::Scalar>(expression));
  return scalar != kNullTag ? scalar : SCALAR_create_exp(om::read(expression).part(), expression);
}

// The member pointer picks which number of the port is written. Value and scalar are replaced as a
// pair, so passing 12.5 with a null expression stores 12.5 and drops the scalar that drove the
// number before.
void set_number(Tag port, host::PortValue host::Port::*member, DrivenValue number) {
  (*changed(port)).*member = {number.value, scalar_of(number.expression)};
}

}  // namespace

Tag FittingPortCollection::CreateFittingPort(Tag part, const PortPlacement& place,
                                             const std::optional<PortRotation>& rotation) const {
  // The journal line has the origin and alignment but not the parent or the rotation. The fixture
  // and multi-port versions below record the same two values and differ from this one only in the
  // port kind.
  note(host::journal_call("CreateFittingPort", place.origin, place.align));
  return host::create_port(part, port_of(host::PortKind::kFitting, place, rotation));
}

Tag FixturePortCollection::CreateFixturePort(Tag part, const PortPlacement& place,
                                             const std::optional<PortRotation>& rotation) const {
  note(host::journal_call("CreateFixturePort", place.origin, place.align));
  return host::create_port(part, port_of(host::PortKind::kFixture, place, rotation));
}

Tag MultiPortCollection::CreateMultiPort(Tag part, const PortPlacement& place,
                                         const std::optional<PortRotation>& rotation) const {
  note(host::journal_call("CreateMultiPort", place.origin, place.align));
  return host::create_port(part, port_of(host::PortKind::kMulti, place, rotation));
}

// A terminal takes no rotation. Its multi-port is set on the value before creation, while the name
// has to wait, because it is stored as an attribute and needs the tag of the finished port.
Tag TerminalPortCollection::CreateTerminalPort(Tag part, const PortPlacement& place, Tag multi_port,
                                               const std::string& name) const {
  note(host::journal_call("CreateTerminalPort", place.origin, place.align, std::string_view{name}));
  host::Port port = port_of(host::PortKind::kTerminal, place, std::nullopt);
  port.multi_port = multi_port;
  const Tag terminal = host::create_port(part, port);
  KXS::Routing::AttributesManager::SetAttribute(terminal, charx_title::kUniqueId, name);
  return terminal;
}

void IRoutePosition::SetPosition(Tag object, const Vec3& position) const {
  note(host::journal_call("SetPosition", object, position));
  // The empty derivation cuts the link to a point or axis that placed the object earlier.
  place(object, host::finite(position), {});
}

void IRoutePosition::SetPoint(Tag object, Tag point) const {
  note(host::journal_call("SetPoint", object, point));
  const auto derivation = host::Derivation::from_pick(DerivationKind::kPoint, point);
  // The position is read from the derivation itself, so the stored coordinates and the stored link
  // agree from the start.
  place(object, derivation.position(), derivation);
}

void IAxisPort::SetAlignVector(Tag port, const Vec3& vector) const {
  note(host::journal_call("SetAlignVector", port, vector));
  changed(port)->align = host::direction_of(vector);
}

void IAxisPort::SetRotationVector(Tag port, const Vec3& vector) const {
  note(host::journal_call("SetRotationVector", port, vector));
  changed(port)->rotation = unit(host::finite(vector));
}

void IAxisPort::SetRotationObject(Tag port, Tag object) const {
  note(host::journal_call("SetRotationObject", port, object));
  changed(port)->rotation_object = object;
}

void IAxisPort::SetAxis(Tag port, Tag axis) const {
  note(host::journal_call("SetAxis", port, axis));
  // Records the axis as the source of the port. This line leaves the stored position and align
  // vector as they were.
  changed(port)->derivation = {DerivationKind::kAxis, axis};
}

// A port derived from something other than an axis, such as a point, answers kNullTag rather than
// the tag of that object.
Tag IAxisPort::GetAxis(Tag port) const {
  const auto [kind, object] = ES_ROUTE_ask_rte_derive(port);
  return kind == DerivationKind::kAxis ? object : kNullTag;
}

void IAxisPort::SetEngagement(Tag port, DrivenValue number) const {
  note(host::journal_call("SetEngagement", port, number.value));
  set_number(port, &host::Port::engagement, number);
}

void IAxisPort::SetExtension(Tag port, DrivenValue number) const {
  note(host::journal_call("SetExtension", port, number.value));
  set_number(port, &host::Port::extension, number);
}

void IAxisPort::SetCutbackLength(Tag port, DrivenValue number) const {
  note(host::journal_call("SetCutbackLength", port, number.value));
  set_number(port, &host::Port::cut_back, number);
}

void Port::SetClockingAngle(Tag port, DrivenValue number) const {
  note(host::journal_call("SetClockingAngle", port, number.value));
  set_number(port, &host::Port::clock_increment, number);
}

void Port::SetReferenceCharacteristic(Tag object, const std::string& title,
                                      const std::string& value_title) const {
  // The value is a reference to another characteristic's title, not plain text. The journal line
  // and the attribute are both made from this one value.
  const CharxValue value = CharxValue::Reference{value_title};
  note(host::spelt_call("SetReferenceCharacteristic", [&] {
    return formatted("SetReferenceCharacteristic(%s, %s, %s)", om::label(object), title,
                     host::text_of(value));
  }));
  KXS::Routing::AttributesManager::SetAttribute(object, title, value);
}

void Port::SetBackExtension(Tag port, DrivenValue number) const {
  note(host::journal_call("SetBackExtension", port, number.value));
  set_number(port, &host::Port::back_extension, number);
}

void Port::SetAllowMultipleConnections(Tag port, bool allowed) const {
  note(host::journal_call("SetAllowMultipleConnections", port, allowed));
  ROUTE_set_port_allows_multiple_connections(port, allowed);
}

void Port::SetFlowDirection(Tag port, PortFlow flow) const {
  note(host::journal_call("SetFlowDirection", port, static_cast<double>(flow)));
  changed(port)->flow = flow;
}

void Port::CompleteEdit(Tag port) const {
  note(host::journal_call("CompleteEdit", port));
  // Besides logging the port as the setters do, this calls the port's own update at once.
  changed(port)->update();
}

void MultiPort::AddVirtualTerminals(Tag multi_port, std::span<const std::string> names) const {
  note(
      host::journal_call("AddVirtualTerminals", multi_port, std::string_view{joined(names, ", ")}));
  // Virtual terminals are just names kept on the multi-port, unlike terminal ports, which are
  // objects that point back to it.
  changed(multi_port)->virtual_terminals.insert(names);
}

void MultiPort::RemoveVirtualTerminals(Tag multi_port, std::span<const std::string> names) const {
  note(host::journal_call("RemoveVirtualTerminals", multi_port,
                          std::string_view{joined(names, ", ")}));
  changed(multi_port)->virtual_terminals.erase(names);
}

void MultiPort::AddTerminalPorts(Tag multi_port, const Tags& terminals) const {
  note(host::journal_call("AddTerminalPorts", multi_port, terminals));
  // The link is stored on the terminal, so the multi-port is not edited. A terminal that belonged
  // to another multi-port moves to this one.
  for (const Tag terminal : terminals) changed(terminal)->multi_port = multi_port;
}

void MultiPort::RemoveTerminalPorts(Tag multi_port, const Tags& terminals) const {
  note(host::journal_call("RemoveTerminalPorts", multi_port, terminals));
  for (const Tag terminal : terminals) {
    // Leaves alone a terminal that belongs elsewhere. With terminals t1 of this multi-port and t2
    // of another, only t1 is cleared, and t2 is neither edited nor logged.
    if (om::read<host::Port>(terminal).multi_port == multi_port)
      changed(terminal)->multi_port = kNullTag;
  }
}

}  // namespace VQOpen::Routing
