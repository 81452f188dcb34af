// The journaled operations that make and edit electrical connections and their stock devices.
// The stand-in keeps a stock device's definition on the device itself: a device's stock definition
// is the device. The stock device's own values are in electrical_routing.h.
#pragma once

#include <string>

#include "host/journal/electrical_routing.h"
#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen::Routing::Electrical {

class PathConnectionCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.PathConnectionCollection";
  using Interface::Interface;
  Tag CreateConnection(Tag part) const;
};

class JumperConnectionCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.JumperConnectionCollection";
  using Interface::Interface;
  Tag CreateConnection(Tag part) const;
};

class CableConnectionCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.CableConnectionCollection";
  using Interface::Interface;
  Tag CreateCableConnection(Tag part) const;
  Tag CreateShieldConnection(Tag part) const;
};

class Connection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Electrical.Connection";
  using Interface::Interface;
  void SetFromPin(Tag connection, Tag pin) const;
  void SetToPin(Tag connection, Tag pin) const;
  void ClearIntermediates(Tag connection) const;
  void AddIntermediatePin(Tag connection, Tag pin) const;
  void SetMultiplier(Tag connection, const std::string& text) const;
  void SetOffset(Tag connection, const std::string& text) const;
};

class CableDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Electrical.CableDevice";
  using Interface::Interface;
  /// Recorded: the library part whose stock the cable takes.
  void SetCablePart(Tag device, const std::string& part_name) const;
  /// The conduit, by its part number, that the cable runs in.
  void SetConduit(Tag device, const std::string& part_number) const;
};

// The values of a stock definition, one setter each as the host has them.
class ElectricalStockDefinition : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.ElectricalStockDefinition";
  using Interface::Interface;
  void SetOuterDiameter(Tag definition, double value) const;
  void SetFlat(Tag definition, bool flat) const;
  void SetWidth(Tag definition, double value) const;
  void SetHeight(Tag definition, double value) const;
  void SetGauge(Tag definition, double value) const;
  void SetWireType(Tag definition, const std::string& type) const;
  void SetCoverThickness(Tag definition, double value) const;
  void SetWireSpacing(Tag definition, double value) const;
  void SetLocation(Tag definition, int location) const;
};

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

class ConnectivityDefinition : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.ConnectivityDefinition";
  using Interface::Interface;
  /// The stock device that realises the connection.
  Tag CreateStockDevice(Tag connection) const;
};

class AssemblyDefinition : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.AssemblyDefinition";
  using Interface::Interface;
  void AddMember(Tag definition, Tag device) const;
};

}  // namespace VQOpen::Routing
