// The journaled operations on electrical devices.
#pragma once

#include <string>

#include "host/journal/journal.h"
#include "host/routing/electrical/routing.h"
#include "host/system/tag.h"

namespace VQOpen::Routing::Electrical {

class ConnectorDeviceCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.ConnectorDeviceCollection";
  using Interface::Interface;

  // See KXS::Routing::Electrical::CreateConnectorDevice.
  Tag CreateConnectorDevice(Tag part, Tag harness, const std::string& device_id,
                            const std::string& connector_id, int kind) const;
};

class ConnectorDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Electrical.ConnectorDevice";
  using Interface::Interface;

  Tag FindOrCreatePin(Tag connector, const std::string& name) const;
};

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

class SingleDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.SingleDevice";
  using Interface::Interface;

  // Assigns a splice connector to the object that the splice point marks.
  void SetSplicePoint(Tag device, Tag splice_point) const;
  // Releases a splice connector from its splice position; see ReleaseSplicePosition.
  int ReleaseSplicePosition(Tag device) const;
  void SetText(Tag device, const std::string& text) const;
  // Refuses a routed connection and an assigned component; see DeleteDevice.
  KXS::Routing::Electrical::DeleteResult Delete(Tag device) const;
};

}  // namespace VQOpen::Routing
