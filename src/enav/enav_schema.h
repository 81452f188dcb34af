// The kinds of the electrical navigators' objects that more than one class needs: which navigator
// a navigator is, and which rule expands a node.
#pragma once

#include "host/routing/electrical/devices.h"

namespace KXS {

using ElectricalList = Routing::Electrical::ListType;

/// How a navigator knows itself. The route list numbers its lists the other way (ElectricalList).
enum class NavigatorType { kConnection = 0, kComponent = 1 };

/// The kind of a node, and the index of the rule that makes its children in the module root.
enum ENAV_rule_type_e : int {
  kWorkPartConnectionRule = 0,
  kWorkPartComponentRule = 1,
  kHarnessConnectionRule = 2,  // system nodes too
  kHarnessComponentRule = 3,
  kCableRule = 4,
  kShieldRule = 5,
  kWireRule = 6,
  kConnectorRule = 7,
};
inline constexpr int kRuleCount = 8;

}  // namespace KXS
