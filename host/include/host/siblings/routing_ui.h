// What the host's other libraries expect the routing UI library to offer through the interface
// registry.
#pragma once

#include <string_view>

#include "host/system/tag.h"

inline constexpr std::string_view kRoutingUiLibrary = "liblumvar";

namespace KXS::RoutingJA {

/// For the routing automation layer.
class IPSCMSelection {
 public:
  virtual ~IPSCMSelection() = default;
  /// Adds the objects to the persistent selection.
  virtual void SelectObjects(TagSet objects) = 0;
};

}  // namespace KXS::RoutingJA

namespace KXS::System {

/// For drafting, which offers some routing buttons without linking to their library.
class LibLumvarInterface {
 public:
  virtual ~LibLumvarInterface() = default;
  virtual void RegisterDraftingButtons() = 0;
};

}  // namespace KXS::System

namespace KXS::RoutingUI::Electrical {

/// For the electrical routing UI library, which selects in the electrical navigators and reads
/// their selection without linking to their library. Without the navigators' root, in batch
/// mode, the queries answer false or nothing and the rest does nothing.
class INavigator {
 public:
  virtual ~INavigator() = default;
  /// Only when both navigators are open.
  virtual void DeselectAllNodes() = 0;
  virtual void SelectComponentDeviceNode(Tag device) = 0;
  virtual void SelectConnectionDeviceNode(Tag device) = 0;
  /// The component navigator's selected devices, then the connection navigator's, duplicates
  /// and all; nothing unless both are open.
  virtual Tags AskSelectedObjects() = 0;
  virtual bool IsConnectionNavigatorOpen() = 0;
  virtual void OpenConnectionNavigator() = 0;
  virtual bool IsComponentNavigatorOpen() = 0;
  virtual void OpenComponentNavigator() = 0;
};

}  // namespace KXS::RoutingUI::Electrical
