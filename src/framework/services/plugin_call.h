// Calls a site's plug-in: the one that the application view names, or else the registered one.
#pragma once

#include <optional>

#include "host/routing/plugins.h"

// What becomes of an error in the plug-in, which always goes to the system log. One that asks to be
// passed on is passed on in either case.
enum class PluginErrors { kReport, kDrop };

// Whether a plug-in that the view names runs in the host's own run-time environment when it can,
// or is always given one of its own.
enum class PluginEnvironment { kAsResolved, kOwn };

struct PluginAnswer {
  int result = 0;
  bool is_named_by_view = false;
};

// Nothing when the site has no plug-in for the reason, or when it failed.
std::optional<PluginAnswer> call_plugin(
    PluginReason reason, PluginData& data, PluginErrors errors = PluginErrors::kReport,
    PluginEnvironment environment = PluginEnvironment::kAsResolved);
