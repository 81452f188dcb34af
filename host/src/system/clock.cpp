#include "host/system/clock.h"

#include <chrono>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/settings.h"

namespace {

// At 0 or above the clock stands at that time.
host::Setting<double> fixed_time{"clock", -1};

// Seconds since the start of 1970.
double ask_clock_seconds() {
  if (fixed_time.value >= 0) return fixed_time.value;
  return std::chrono::duration<double>{std::chrono::system_clock::now().time_since_epoch()}.count();
}

}  // namespace

ClockTimer CLOCK_create_timer() { return {ask_clock_seconds()}; }

double CLOCK_read_timer(const ClockTimer& timer) { return ask_clock_seconds() - timer.started; }

PerformanceMark::PerformanceMark(std::string_view name)
    : name_{name}, start_{ask_clock_seconds()} {}

PerformanceMark::~PerformanceMark() {
  ERROR_lprintf(formatted("%s: %.3f s", name_, ask_clock_seconds() - start_));
}
