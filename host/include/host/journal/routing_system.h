// The journaled routing system: the routings of a part.
#pragma once

#include <string>

#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

class RoutingSystem : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.RoutingSystem";
  using Interface::Interface;

  void RenameRouting(Tag routing, const std::string& name) const;
};

/// The routings of a part, as one collection.
class RoutingSystemCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.RoutingSystemCollection";
  using Interface::Interface;

  /// A new routing of the part; an empty name leaves it for the user to give.
  Tag CreateRoutingSystem(Tag part, const std::string& name) const;
};

}  // namespace VQOpen::Routing
