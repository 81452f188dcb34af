// A site's own code in routing: plug-ins, which take over a step of a command, and user callbacks,
// which hear about what a command did.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "host/routing/characteristic_map.h"
#include "host/system/guard.h"
#include "host/system/tag.h"

enum class PluginReason {
  kBillOfMaterials = 12,
  kManualRoute = 14,         // takes over Manual Route of electrical connections
  kUnroute = 15,             // takes over Unroute of electrical connections
  kNavigatorSelection = 18,  // told of the objects selected in an electrical navigator
  kIsoDrawing = 22,
  kChoosePart = 27,
};

// What a plug-in is given, and where it leaves its answer.
struct PluginData {
  int request = 0;
  Tag object = kNullTag;  ///< what the plug-in is told of
  bool selected = false;  ///< for a navigator's selection: selected, or deselected
  std::string part_name;
  CharxMap characteristics;
  Tags objects;  ///< for a navigator's selection: all that one action selected or deselected;
                 ///< for a plug-in that takes a list, the list
};

// Answers 0 when it did its work.
using Plugin = std::function<int(PluginData&)>;

struct ResolvedPlugin {
  Plugin function;        // empty when the name is unknown
  bool internal = false;  // runs in the host's own run-time environment

  explicit operator bool() const { return function != nullptr; }
};

// Looks the name up in the host's function table.
ResolvedPlugin ROUTE_resolve_plugin(const std::string& name);

namespace KXS::Routing {

class PluginRegistry {
 public:
  static PluginRegistry& GetInstance();

  // The name that the current application view gives; empty when it gives none.
  std::string GetApvPluginName(PluginReason reason) const;
  // Empty when none is registered.
  Plugin GetPlugin(PluginReason reason) const;
  std::string GetPluginReasonDescription(PluginReason reason) const;
  void RegisterPlugin(PluginReason reason, Plugin plugin);
  void ListPlugins() const;

 private:
  std::map<PluginReason, Plugin> registered_;
};

// Held around the call of a plug-in: gives one that is not internal its run-time environment.
class PluginSetup : Guard {
 public:
  explicit PluginSetup(bool internal);
  ~PluginSetup();

 private:
  bool internal_;
};

}  // namespace KXS::Routing

enum class RoutingCallbackReason {
  kPlacePart = 0,
  kMovePart = 1,
  kRemovePart = 2,
  kTransformPath = 6,
  kOffsetPath = 7,
  kManualRoute = 9,
  kAutoRoute = 10,
  kManualAssign = 11,
  kAutoAssign = 12,
  kUnroute = 13,
  kCreateTerminals = 15,
  kRunCreated = 20,
  kReplaceStock = 22,
  kAssignProxy = 24,
};

// What the function table holds for a callback; answers 0 on success.
using RoutingCallback = std::function<int(std::span<const Tag>)>;

// Runs the callbacks that the current application view names for the reason; answers 0, or the
// code of the first that failed.
int ROUTE_execute_callbacks(RoutingCallbackReason reason, std::span<const Tag> objects);

namespace KXS::Routing {

class CallbackRegistry {
 public:
  static const CallbackRegistry& GetInstance();
  void ListCallbacks() const;
};

}  // namespace KXS::Routing
