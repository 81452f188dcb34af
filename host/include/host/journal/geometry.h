// The journaled constructors of points, directions, axes, lines and transformations.
#pragma once

#include "host/geometry/math.h"
#include "host/geometry/smart_objects.h"
#include "host/journal/journal.h"

namespace VQOpen {

class PointCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.PointCollection";
  using Interface::Interface;

  Tag CreatePoint(Tag part, const Vec3& position) const;
  // `u`, `v` and `fraction` are scalars.
  Tag CreatePointOnFace(Tag part, Tag face, Tag u, Tag v) const;
  Tag CreatePointOnCurve(Tag part, Tag curve, Tag fraction) const;
  Tag CreateCentrePoint(Tag part, Tag curve) const;
  Tag CreateIntersectionPoint(Tag part, Tag first, Tag second) const;
  // At a port, an anchor or a route position.
  Tag CreatePointAtObject(Tag part, Tag object) const;
  Tag CreateOffsetPoint(Tag part, Tag base_point, Tag offset) const;
  // `xform` may be null.
  Tag CreateTransformedPoint(Tag part, Tag point, Tag xform,
                             UpdateOption option = UpdateOption::kWithModel) const;
};

class Point : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Point";
  using Interface::Interface;

  // A reference point is only a step on the way to another object, and is never shown.
  void SetIsReference(Tag point, bool is_reference) const;
};

class SmartObject : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.SmartObject";
  using Interface::Interface;

  void SetVisibility(Tag object, bool is_visible) const;
};

class DirectionCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.DirectionCollection";
  using Interface::Interface;

  Tag CreateDirection(Tag part, const Vec3& origin, const Vec3& vector) const;
  // Along a line or a straight edge, else along the axis of the curve or edge.
  Tag CreateDirectionOfCurve(Tag part, Tag curve, Sense sense) const;
  Tag CreateTangentDirection(Tag part, Tag curve, Tag point, Sense sense) const;
  Tag CreateNormalDirection(Tag part, Tag face, Tag point, Sense sense) const;
  Tag CreateDirectionOfPort(Tag part, Tag port, Sense sense) const;
  Tag CreateReversedDirection(Tag part, Tag direction,
                              UpdateOption option = UpdateOption::kWithModel) const;
  Tag CreateTransformedDirection(Tag part, Tag direction, Tag xform) const;
  Tag CreateCrossProduct(Tag part, Tag first, Tag second) const;
};

class Direction : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Direction";
  using Interface::Interface;

  // False when the direction cannot be turned round in place.
  bool ReverseDirection(Tag direction) const;
};

class OffsetCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.OffsetCollection";
  using Interface::Interface;

  // `distance` is a scalar.
  Tag CreateOffset(Tag part, Tag direction, Tag distance) const;
};

class AxisCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.AxisCollection";
  using Interface::Interface;

  Tag CreateAxis(Tag part, Tag point, Tag direction) const;
  Tag CreateTransformedAxis(Tag part, Tag axis, Tag xform) const;
};

class Axis : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Axis";
  using Interface::Interface;

  // For an axis of a point and a direction. A transformed axis passes them on to its source.
  void SetPoint(Tag axis, Tag point) const;
  void SetDirection(Tag axis, Tag direction) const;
  Tag GetDirection(Tag axis) const;
};

class XformCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.XformCollection";
  using Interface::Interface;

  // From the coordinates of `source_occ` to those of `work_occ`.
  Tag CreateXform(Tag part, Tag work_occ, Tag source_occ,
                  UpdateOption option = UpdateOption::kWithModel) const;
};

class CurveCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.CurveCollection";
  using Interface::Interface;

  // Between two point objects.
  Tag CreateLine(Tag part, Tag start, Tag end) const;
};

}  // namespace VQOpen
