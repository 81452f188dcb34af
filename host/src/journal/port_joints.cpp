// The journaled port's operations on its joint with another port.
#include "host/journal/ports.h"
#include "host/part/context.h"
#include "host/routing/connections.h"
#include "journal/call_text.h"
#include "routing/model/port.h"
#include "routing/placement/constraint.h"

namespace VQOpen::Routing {
namespace {

// Makes the connection in the current work part, whatever parts the two ports belong to, and then
// adds the engagement constraint with port listed before other. Both lock operations come through
// here.
void engage(Tag port, Tag other) {
  KXS::Routing::CreatePortConnection(CONTEXT_ask_work_part(), port, other);
  host::constrain(ConstraintType::kEngagement, {port, other});
}

}  // namespace

Tag Port::GetConnection(Tag port) const { return KXS::Routing::GetPortConnection(port); }

std::pair<Tag, Tag> Port::GetConnectionPorts(Tag connection) const {
  // The pair comes back in stored order, so a caller that started from one port must compare tags
  // to learn which of the two is the other one.
  const auto& stored = om::read<host::Connection>(connection);
  return {stored.first, stored.second};
}

void Port::Disconnect(Tag port) const {
  note(host::journal_call("Disconnect", port));
  // The joint is a single object found from either side's tag, so destroying it frees the other
  // port as well.
  om::destroy(GetConnection(port));
}

void Port::LockEngagement(Tag port, Tag other) const {
  note(host::journal_call("LockEngagement", port, other));
  engage(port, other);
}

void Port::LockRotation(Tag port, Tag other) const {
  note(host::journal_call("LockRotation", port, other));
  engage(port, other);
  // Comes on top of the engagement, so a rotation-locked pair has one connection and two
  // constraints.
  host::constrain(ConstraintType::kRotationLock, {port, other});
}

}  // namespace VQOpen::Routing
