// The connection library of the plant-engineering system Varik, a companion that is loaded on
// first use. It tells the routing UI when the connection is made or lost.
#pragma once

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
};

}  // namespace KXS::Varik
