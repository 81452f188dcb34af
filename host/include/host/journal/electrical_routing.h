// The journaled routing of electrical connections: a list or the whole work part at once, so that
// a run is one journal entry, and one connection along given segments.
#pragma once

#include <string>
#include <string_view>

#include "host/journal/journal.h"
#include "host/routing/electrical/routing.h"

namespace VQOpen::Routing::Electrical {

class ElectricalStockDeviceCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.ElectricalStockDeviceCollection";
  using Interface::Interface;

  // Routes each connection by the shortest way at the level of the route type; `option` is the
  // callers' fixed 4. One error entry for each connection, in the order given.
  KXS::Routing::Electrical::AutoRouteResult AutoRoute(Tag part, int route_type, int option,
                                                      const Tags& connections) const;
  // The same for every routable connection of the part, oldest first.
  KXS::Routing::Electrical::AutoRouteResult AutoRouteAll(Tag part, int route_type,
                                                         int option) const;
  // Answers the connections that were routed and are no longer.
  Tags Unroute(Tag part, const Tags& connections) const;
  Tags UnrouteAll(Tag part) const;
  // Ends a manual run over the connections; what it did is announced to the navigators.
  void FinishManualRouting(Tag part, const Tags& connections, int finish) const;
};

class ElectricalStockDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Electrical.ElectricalStockDevice";
  using Interface::Interface;

  // Level 0 pin, 1 component, 2 mixed, 3 partial. No segments make a jumper within a connector.
  void RouteAlongSegments(Tag connection, int level, const Tags& segments) const;

  // A stock device's own values are characteristics of the device, as the route list shows them.
  void SetCutLength(Tag device, double cut_length) const;
  void SetColor(Tag device, const std::string& color) const;
  void SetDisplayColor(Tag device, int color) const;
  void SetPartName(Tag device, const std::string& name) const;
  void SetPartNumber(Tag device, const std::string& number) const;
  /// Moves the device out of the harnesses that hold it into `harness`.
  void PutIntoHarness(Tag device, Tag harness) const;
  /// What a device does after it changed harness; the stand-in records it.
  void HarnessChanged(Tag device) const;
};

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

class StockDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.StockDevice";
  using Interface::Interface;

  // Completes a connection that an automatic route has just routed. Raises for anything that is
  // no electrical stock device.
  void CompleteRoutedConnection(Tag connection, Tag part) const;
  void SetLength(Tag device, double length) const;
};

}  // namespace VQOpen::Routing
