// The journaled classes that create and change routing control points.
#pragma once

#include "host/geometry/math.h"
#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

// Whether a control point that already lies at the place is answered in place of a new one.
enum class CheckExisting { kDontCheck, kCheck };

struct PlacedRcp {
  Tag rcp = kNullTag;
  bool found = false;  // it was there before
};

// `part` is the work part, and positions are in its coordinates. A control point that is made from
// an object follows it; the object may be an occurrence.
class ControlPointCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.ControlPointCollection";
  using Interface::Interface;

  PlacedRcp CreateAtPosition(Tag part, const Vec3& position, CheckExisting check) const;
  // `offset` is along the axes of the work coordinate system.
  PlacedRcp CreateAtWcsOffset(Tag part, Tag base_rcp, const Vec3& offset,
                              CheckExisting check) const;
  // On a curve or an edge, at a normalised parameter; or at a port.
  PlacedRcp CreateOnObject(Tag part, Tag object, double fraction, CheckExisting check) const;
  PlacedRcp CreateAtPort(Tag part, Tag port, CheckExisting check) const;
  PlacedRcp CreateOnPoint(Tag part, Tag point, CheckExisting check) const;
  // Of an arc or a circular edge.
  PlacedRcp CreateAtCentre(Tag part, Tag arc, CheckExisting check) const;
  // To a control point of another part.
  PlacedRcp CreateLinked(Tag part, Tag rcp_occurrence, CheckExisting check) const;
};

class ControlPoint : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.ControlPoint";
  using Interface::Interface;

  // Places the application view's default elbow on the corner at `rcp`, and answers the component;
  // the null tag when it does not fit there.
  Tag AssignDefaultElbow(Tag rcp) const;
};

}  // namespace VQOpen::Routing

inline VQOpen::Routing::CheckExisting JAUTL_ROUTE_RCPC_convert_LGL_to_CE(bool merge) {
  return merge ? VQOpen::Routing::CheckExisting::kCheck
               : VQOpen::Routing::CheckExisting::kDontCheck;
}
