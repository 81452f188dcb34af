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
