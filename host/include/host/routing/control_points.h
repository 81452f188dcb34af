// Routing control points (RCPs): the places where segments start, end and meet.
// The journaled control point collection creates them. Every query accepts an occurrence too.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

// What the position of a control point or a port follows.
enum class DerivationKind {
  kNone = 0,
  kPoint = 1,
  kCurve = 2,  // or an edge
  kAxis = 3,
  kCentre = 4,  // of an arc or a circular edge
  kPort = 5,
  kControlPoint = 6,  // of another part
  kBend = 7,          // where the arc of a bend meets a leg
};

struct ES_ROUTE_derive_data_s {
  DerivationKind kind = DerivationKind::kNone;
  Tag object = kNullTag;
};

// Of a control point or a port.
ES_ROUTE_derive_data_s ES_ROUTE_ask_rte_derive(Tag object);

// The nearest control point of the work part within the length tolerance, or the null tag.
Tag ROUTE_find_rcp_at_position(const Vec3& position);

// The control point that follows `port`, or the null tag. For an occurrence of a port this is one
// of the assembly or, failing that, one of the port's own part.
Tag ES_ROUTE_ask_rcp_on_port(Tag port);
// The control point that follows the port, a terminal port too, or else the work part's one that
// lies where it is.
Tag ROUTE_ask_rcp_at_term_port(Tag port);

namespace KXS::Routing {

bool IsControlPoint(Tag object);

// Of a control point, a port or an anchor, in the coordinates of the work part.
Vec3 GetPositionInContext(Tag object);

namespace Position {
// In the coordinates of the part that defines the object.
Vec3 GetPosition(Tag object);
}  // namespace Position

}  // namespace KXS::Routing
