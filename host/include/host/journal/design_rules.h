// The journaled design-rule classes. The check itself is an operation of the route manager.
#pragma once

#include <string_view>

#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

class DesignRuleManager : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.DesignRuleManager";
  using Interface::Interface;

  // Ends a concurrent check: empties the log of changed objects and the part-modified flag.
  void ClearConcurrentObjects() const;
  // Has the next concurrent check look at the object.
  void LogObject(Tag object) const;
};

class DesignRuleViolation : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.DesignRuleViolation";
  using Interface::Interface;

  // Whether the violation's marker is shown on its objects.
  void SetShown(Tag violation, bool shown) const;
};

}  // namespace VQOpen::Routing
