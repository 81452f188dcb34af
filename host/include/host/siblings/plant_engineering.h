// The connection library of the plant-engineering system Varik, a companion that is loaded on
// first use. It tells the routing UI when the connection is made or lost.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace KXS::Varik {

class IConnectionLibrary {
 public:
  virtual ~IConnectionLibrary() = default;

  virtual void Connect() = 0;
  /// At the user's request.
  virtual void Disconnect() = 0;
  /// Because the application is being left.
  virtual void DisconnectOnExit() = 0;

  // Each of these asks the user for what it works on.
  virtual void AssignComponent() = 0;
  virtual void UnassignComponent() = 0;
  virtual void NavigateTo3dObject() = 0;
  virtual void NavigateToPidSymbol() = 0;
  /// Compares the work part's runs with those of the plant-engineering system.
  virtual void CompareRuns() = 0;

  // These act on what the run navigator names: a component, or the identifier of a device or of
  // a P&ID symbol, which may be empty.
  virtual void UnassignObject(Tag object) = 0;
  virtual void NavigateTo3dObjectById(const std::string& device_id) = 0;
  virtual void NavigateToPidSymbolById(const std::string& pid_id) = 0;
};

}  // namespace KXS::Varik
