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

}  // namespace VQOpen::Routing
