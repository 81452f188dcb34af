// Timing of routing commands, for the site's performance monitor.
#pragma once

#include <string>
#include <string_view>

#include "host/system/clock.h"
#include "host/system/guard.h"

namespace KXS::Routing {

// What is being timed.
enum class PerformanceMarkType { kPlacePart = 3, kReplacePart = 4 };

// Which timings are written to the system log when a scope ends.
enum class PerformancePrint { kNone = 0, kElapsed = 1 };

// Times its own life as a scope of the given type and label.
class [[nodiscard]] AutoPerformanceMonitor : Guard {
 public:
  AutoPerformanceMonitor(PerformanceMarkType type, std::string_view label,
                         PerformancePrint print = PerformancePrint::kNone);
  ~AutoPerformanceMonitor();

 private:
  PerformanceMarkType type_;
  std::string label_;
  PerformancePrint print_;
  ClockTimer timer_;
};

}  // namespace KXS::Routing
