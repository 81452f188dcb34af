// The host's services of the electrical design system Quorex: the connection through its plug-in,
// and the context diagram of a part. Quorex itself is outside the stand-in, which keeps only what
// the commands read back: settings for the plug-in file, the login and the part's context, and
// whether the plug-in has been loaded and connected.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace KXS::DataManagement::Services::Quorex {

class ConnectionService {
 public:
  bool IsPluginLoaded() const;
  /// The plug-in's file, the setting "quorex.plugin-file"; it may not exist.
  std::string GetPluginFile() const;
  /// After a plug-in has started: on connects the session to Quorex.
  void SetConnectedMode(bool connected) const;
  /// Whether the user is logged in to Quorex, the setting "quorex.logged-in".
  bool IsConnected() const;
};

class UtilityService {
 public:
  /// The setting "quorex.context", or "Context on Part not available" while it is empty.
  std::string GetContext(Tag part) const;
  std::string GetRestoreContextScript(const std::string& context) const;
};

struct ServiceFactory {
  static ConnectionService GetConnectionService() { return {}; }
  static UtilityService GetUtilityService() { return {}; }
};

}  // namespace KXS::DataManagement::Services::Quorex
