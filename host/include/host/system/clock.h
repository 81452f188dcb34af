// The host's clock, and the timing of operations for the system log.
#pragma once

#include <string>
#include <string_view>

#include "host/system/guard.h"

// Times an operation: a timer is created when it starts and read when it ends.
struct ClockTimer {
  double started = 0.0;
};
ClockTimer CLOCK_create_timer();
// The seconds since the timer was created.
double CLOCK_read_timer(const ClockTimer& timer);

// Writes to the system log how long its scope took.
class [[nodiscard]] PerformanceMark : Guard {
 public:
  explicit PerformanceMark(std::string_view name);
  ~PerformanceMark();

 private:
  std::string name_;
  double start_;
};
