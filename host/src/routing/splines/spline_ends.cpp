// How a new spline meets the segments and ports at its ends.
#include "host/routing/spline_ends.h"

#include "host/geometry/directions.h"
#include "host/routing/ports.h"
#include "routing/model/control_point.h"

Tag ROUTE_get_slp_from_object_and_assoc(Tag segment, Tag point, SegmentPlace place, SplineEnd end) {
  // The two run the same way when one ends where the other starts.
  const SegmentPlace head_on = end == SplineEnd::kFirst ? SegmentPlace::kStart : SegmentPlace::kEnd;
  return DIRR_create_tangent(om::read(point).part(), segment, point,
                             place == head_on ? Sense::kReversed : Sense::kForward);
}

void ROUTE_set_rcp_port(Tag rcp, Tag port) {
  if (KXS::Routing::IsStockPort(port)) return;
  const auto edited = om::edit<host::ControlPoint>(rcp);
  if (edited->derivation.kind != DerivationKind::kPort) edited->port = ROUTE_extract_port(port);
}
