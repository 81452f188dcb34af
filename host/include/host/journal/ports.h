// The journaled classes that create and change ports. Coordinates are those of the port's part.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "host/journal/journal.h"
#include "host/routing/ports.h"

namespace VQOpen::Routing {

struct PortPlacement {
  Vec3 origin;
  Vec3 align;
  Tag parent = kNullTag;  // the point or the axis that the port follows, if any
};

struct PortRotation {
  Vec3 vector;
  Tag object = kNullTag;  // the direction that it follows, or the point that it aims at, if any
  double clocking_angle = 0.0;
};

// A number, and the expression that is to drive it, if any.
struct DrivenValue {
  double value = 0.0;
  Tag expression = kNullTag;
};

class FittingPortCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.FittingPortCollection";
  using Interface::Interface;

  Tag CreateFittingPort(Tag part, const PortPlacement& place,
                        const std::optional<PortRotation>& rotation) const;
};

class FixturePortCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.FixturePortCollection";
  using Interface::Interface;

  Tag CreateFixturePort(Tag part, const PortPlacement& place,
                        const std::optional<PortRotation>& rotation) const;
};

class MultiPortCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.MultiPortCollection";
  using Interface::Interface;

  Tag CreateMultiPort(Tag part, const PortPlacement& place,
                      const std::optional<PortRotation>& rotation) const;
};

class TerminalPortCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.TerminalPortCollection";
  using Interface::Interface;

  // The name becomes its UNIQUE_ID. A virtual terminal of that name stays until it is removed.
  Tag CreateTerminalPort(Tag part, const PortPlacement& place, Tag multi_port,
                         const std::string& name) const;
};

// Of a control point, a port or an anchor.
class IRoutePosition : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.IRoutePosition";
  using Interface::Interface;

  // It no longer follows anything.
  void SetPosition(Tag object, const Vec3& position) const;
  void SetPoint(Tag object, Tag point) const;
};

class IAxisPort : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.IAxisPort";
  using Interface::Interface;

  void SetAlignVector(Tag port, const Vec3& vector) const;
  // The zero vector and the null tag stand for none.
  void SetRotationVector(Tag port, const Vec3& vector) const;
  void SetRotationObject(Tag port, Tag object) const;
  void SetAxis(Tag port, Tag axis) const;
  // The null tag for a port that follows no axis.
  Tag GetAxis(Tag port) const;
  void SetEngagement(Tag port, DrivenValue number) const;
  void SetExtension(Tag port, DrivenValue number) const;
  void SetCutbackLength(Tag port, DrivenValue number) const;
};

class Port : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Port";
  using Interface::Interface;

  // In degrees.
  void SetClockingAngle(Tag port, DrivenValue number) const;
  void SetBackExtension(Tag port, DrivenValue number) const;
  void SetAllowMultipleConnections(Tag port, bool allowed) const;
  void SetFlowDirection(Tag port, PortFlow flow) const;
  // Of any routing object: a characteristic that stands for the one titled `value_title`.
  void SetReferenceCharacteristic(Tag object, const std::string& title,
                                  const std::string& value_title) const;
  // Makes the port agree with what it follows, ahead of the update.
  void CompleteEdit(Tag port) const;

  // The null tag for a port that is not connected.
  Tag GetConnection(Tag port) const;
  std::pair<Tag, Tag> GetConnectionPorts(Tag connection) const;
  void Disconnect(Tag port) const;
  // Both connect the two ports and constrain them for the solver. A rotation lock engages too.
  void LockEngagement(Tag port, Tag other) const;
  void LockRotation(Tag port, Tag other) const;
};

// A virtual terminal is a name that no terminal port has yet.
class MultiPort : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.MultiPort";
  using Interface::Interface;

  void AddVirtualTerminals(Tag multi_port, std::span<const std::string> names) const;
  void RemoveVirtualTerminals(Tag multi_port, std::span<const std::string> names) const;
  void AddTerminalPorts(Tag multi_port, const Tags& terminals) const;
  // The ports live on, without a multi-port.
  void RemoveTerminalPorts(Tag multi_port, const Tags& terminals) const;
};

}  // namespace VQOpen::Routing
