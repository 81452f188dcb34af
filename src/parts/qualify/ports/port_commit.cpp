// Turning a port definition into changes of the model, all of them journaled.
#include "framework/services/object_edits.h"
#include "framework/services/undo_marks.h"
#include "host/geometry/update.h"
#include "host/journal/displayable_object.h"
#include "host/journal/expressions.h"
#include "host/journal/ports.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/entity_types.h"
#include "host/routing/expressions.h"
#include "host/system/errors.h"
#include "host/ui/application_id.h"
#include "parts/qualify/ports/port_derivation.h"

using Record = route_port_definition_s;
using namespace VQOpen::Routing;

namespace {

// Settles what the port will follow, in two passes. Loose point and direction objects are first
// joined into an axis. Then route_port_derive_geometry builds on the origin object, which may
// replace that axis, and reads the resulting origin and align vector back into the record.
void build_geometry(Record& record) {
  const ResolvedObject origin = rt_qualify_resolve_object(record.origin_object);
  const OwnGeometryScope scope{origin};
  // A coordinate system skips the first pass, because the second one builds both the point and the
  // direction from the system itself and stores them over the record's own.
  const bool is_on_csys = origin.object != kNullTag &&
                          RM_ask_entity_type(origin.object) == EntityType::kCoordinateSystem;
  if (!is_on_csys && (record.point_object != kNullTag || record.direction_object != kNullTag)) {
    route_port_axis_from_point_and_direction(record);
  }
  route_port_derive_geometry(record, origin);
}

// A number passes only if its text was accepted and parses in the work part. Any other keeps the
// expression it has, which may be none.
void write_as_expression(PortNumber& number, bool is_angle) {
  const Tag part = CONTEXT_ask_work_part();
  if (!number.accepted || !KXS::Routing::IsValidExpressionSyntax(part, number.text)) return;

  const auto expressions = journaled<VQOpen::ExpressionCollection>();
  // A live expression is edited under its own tag, so the scalar built on that tag still refers to
  // it. A missing or dead one is replaced, and the scalar with it.
  if (RM_ask_alive_state(number.expression))
    return expressions.Edit(number.expression, number.text);
  number.expression =
      expressions.Create(part, number.text, is_angle ? MeasureKind::kAngle : MeasureKind::kLength);
  number.scalar = journaled<VQOpen::ScalarCollection>().CreateScalarExpression(
      part, number.expression, is_angle ? ScalarDimension::kAngle : ScalarDimension::kLength);
}

// The point or the axis that the port is to follow, if any.
Tag parent_of(const Record& record) {
  const auto [kind, object] = record.derivation;
  return kind == DerivationKind::kPoint || kind == DerivationKind::kAxis ? object : kNullTag;
}

void edit_port(const Record& record) {
  const Tag port = record.port;
  const Tag parent = parent_of(record);
  const auto axis_port = journaled<IAxisPort>();
  journaled<IRoutePosition>().SetPosition(port, record.origin);
  axis_port.SetAlignVector(port, record.align);
  axis_port.SetRotationVector(port, record.rotation);
  axis_port.SetRotationObject(port, record.rotation_object);
  // parent_of lets through only points and axes, so the second branch can only be a point. Without
  // a parent, just the position and the vectors are written.
  if (parent != kNullTag && record.derivation.kind == DerivationKind::kAxis) {
    axis_port.SetAxis(port, parent);
  } else if (parent != kNullTag) {
    journaled<IRoutePosition>().SetPoint(port, parent);
  }
  journaled<Port>().CompleteEdit(port);
}

// The null tag for a virtual port, which is only a name.
Tag create_port(Record& record) {
  const Tag part = CONTEXT_ask_work_part();
  const PortPlacement place{record.origin, record.align, parent_of(record)};
  // Left empty when no rotation is defined, which keeps that case distinct from a zero vector with
  // a zero angle.
  std::optional<PortRotation> rotation;
  if (record.rotation_defined) {
    rotation = {record.rotation, record.rotation_object,
                record.number(PortNumberId::kClockingAngle).value};
  }
  switch (record.kind) {
    case RoutePortKind::kFitting:
      return journaled<FittingPortCollection>().CreateFittingPort(part, place, rotation);
    case RoutePortKind::kFixture:
      return journaled<FixturePortCollection>().CreateFixturePort(part, place, rotation);
    case RoutePortKind::kMulti:
      return journaled<MultiPortCollection>().CreateMultiPort(part, place, rotation);
    // A terminal port is made from its multi port and its name, and takes no rotation here.
    case RoutePortKind::kTerminal:
      return journaled<TerminalPortCollection>().CreateTerminalPort(part, place, record.multi_port,
                                                                    record.terminal_name);
    case RoutePortKind::kVirtual:
      break;
  }
  return kNullTag;
}

void set_properties(Record& record) {
  using enum PortNumberId;
  const Tag tag = record.port;
  const auto port = journaled<Port>();
  const auto axis_port = journaled<IAxisPort>();
  // Pairs a number's value with the tag of its expression, null if it has none. The expressions
  // must therefore be written before the properties are set.
  const auto number = [&record](PortNumberId id) {
    return DrivenValue{record.number(id).value, record.number(id).expression};
  };

  port.SetClockingAngle(tag, number(kClockingAngle));
  axis_port.SetEngagement(tag, number(kEngagement));
  axis_port.SetExtension(tag, number(kExtension));
  axis_port.SetCutbackLength(tag, number(kCutbackLength));
  port.SetAllowMultipleConnections(tag, record.allow_multiple_connections);
  port.SetFlowDirection(tag, record.flow);
  if (record.is_fixture()) port.SetBackExtension(tag, number(kBackExtension));
  // The delimiter is stored only on fitting ports, and not while electrical routing is the current
  // application.
  if (record.kind == RoutePortKind::kFitting &&
      !APP_is_current_application(ApplicationId::kElectricalRouting)) {
    UI_ELEC_ja_set_integer_characteristic(tag, charx_title::kSpoolDelimiter,
                                          record.spool_delimiter ? 1 : 0);
  }
}

}  // namespace

// The order matters: geometry comes first because creating or editing the port reads the origin,
// align vector and derivation that it settles, and the expressions come before the properties that
// refer to them. The mark is set before any change, and the update at the end runs against it.
void route_port_commit(Record& record) {
  const MarkId mark = set_visible_undo_mark("Create Port");
  build_geometry(record);
  for (PortNumber& number : record.numbers) {
    // Comparing addresses picks out the one element of the array that is an angle; the other four
    // numbers are lengths.
    write_as_expression(number, &number == &record.number(PortNumberId::kClockingAngle));
  }

  if (record.port != kNullTag) {
    edit_port(record);
  } else {
    // Storing the tag means that a second commit of the same record edits this port instead of
    // making another. A virtual port leaves it null, which skips the properties and the redisplay
    // below.
    record.port = create_port(record);
  }
  if (record.port != kNullTag) set_properties(record);

  UPDATE_log_entity_to_update(std::exchange(record.origin_marker, kNullTag));
  journaled<VQOpen::Update>().DoUpdate(mark);
  if (record.port != kNullTag) journaled<VQOpen::DisplayableObject>().RedisplayObject(record.port);
}
