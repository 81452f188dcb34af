/*
 * Creates routing control points at given positions or derived from other objects, and notes each
 * call before acting on it. The ways of creating one all end in place(), which may hand back a
 * control point that already lies at the position. Those based on an object pass through derive()
 * first, which works out the position and keeps the derivation with it.
 */
#include "host/journal/control_points.h"

#include "host/geometry/frames.h"
#include "host/part/context.h"
#include "host/routing/ports.h"
#include "journal/call_text.h"
#include "routing/model/control_point.h"
#include "routing/placement/default_elbow.h"

namespace VQOpen::Routing {
namespace {

using host::Derivation;

// The flag in the result tells the caller whether the point was already there (true) or has just
// been made (false). A point that was found is returned as it is, and `from` is not applied to it.
PlacedRcp place(Tag part, const Vec3& position, CheckExisting check, const Derivation& from = {}) {
  // Without kCheck no search is made, so a second point may be created at the same position.
  const Tag existing = check == CheckExisting::kCheck ? host::find_rcp(part, position) : kNullTag;
  if (existing) return {existing, true};
  return {host::create_rcp(part, position, from), false};
}

PlacedRcp derive(Tag part, DerivationKind kind, Tag object, CheckExisting check,
                 double fraction = 0.0) {
  // The derivation supplies the position to search at and is also passed on to a newly created
  // point. Callers that give no fraction pass 0.
  const Derivation derivation = Derivation::from_pick(kind, object, fraction);
  return place(part, derivation.position(), check, derivation);
}

}  // namespace

PlacedRcp ControlPointCollection::CreateAtPosition(Tag part, const Vec3& position,
                                                   CheckExisting check) const {
  note(host::journal_call("CreateAtPosition", position));
  return place(part, position, check);
}

PlacedRcp ControlPointCollection::CreateAtWcsOffset(Tag part, Tag base_rcp, const Vec3& offset,
                                                    CheckExisting check) const {
  note(host::journal_call("CreateAtWcsOffset", base_rcp, offset));
  // The offset is measured along the axes of the WCS and is turned as a vector, so the origin of
  // the WCS does not enter. If the WCS is a quarter turn about z, (10, 0, 0) becomes (0, 10, 0).
  // The step must then be taken to the work part's space before it is added to the base position.
  const Vec3 step = CONTEXT_adjust_vector(WCS_ask_frame().vector(offset), Space::kDisplayedPart,
                                          Space::kWorkPart);
  return place(part, KXS::Routing::GetPositionInContext(base_rcp) + step, check);
}

PlacedRcp ControlPointCollection::CreateOnObject(Tag part, Tag object, double fraction,
                                                 CheckExisting check) const {
  note(host::journal_call("CreateOnObject", object, fraction));
  // Whatever is not a port is treated as a curve. The fraction is passed on in both cases.
  const auto kind = KXS::Routing::IsPort(object) ? DerivationKind::kPort : DerivationKind::kCurve;
  return derive(part, kind, object, check, fraction);
}

PlacedRcp ControlPointCollection::CreateAtPort(Tag part, Tag port, CheckExisting check) const {
  note(host::journal_call("CreateAtPort", port));
  return derive(part, DerivationKind::kPort, port, check);
}

PlacedRcp ControlPointCollection::CreateOnPoint(Tag part, Tag point, CheckExisting check) const {
  note(host::journal_call("CreateOnPoint", point));
  return derive(part, DerivationKind::kPoint, point, check);
}

PlacedRcp ControlPointCollection::CreateAtCentre(Tag part, Tag arc, CheckExisting check) const {
  note(host::journal_call("CreateAtCentre", arc));
  return derive(part, DerivationKind::kCentre, arc, check);
}

PlacedRcp ControlPointCollection::CreateLinked(Tag part, Tag rcp_occurrence,
                                               CheckExisting check) const {
  note(host::journal_call("CreateLinked", rcp_occurrence));
  return derive(part, DerivationKind::kControlPoint, rcp_occurrence, check);
}

Tag ControlPoint::AssignDefaultElbow(Tag rcp) const {
  note(host::journal_call("AssignDefaultElbow", rcp));
  return host::place_default_elbow(rcp);
}

}  // namespace VQOpen::Routing
