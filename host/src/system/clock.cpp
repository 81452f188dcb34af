#include "host/system/clock.h"

#include <chrono>
#include <ctime>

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

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string time_of_day(const CLOCK_decoded_time& time) {
  return formatted("%02d:%02d:%02d", time.hour, time.minute, time.second);
}

}  // namespace

CLOCK_decoded_time CLOCK_gmt_decoded_time() {
  const auto seconds = static_cast<std::time_t>(ask_clock_seconds());
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return {.year = parts.tm_year + 1900,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = parts.tm_sec};
}

CLOCK_decoded_time CLOCK_local_decoded_time() { return CLOCK_gmt_decoded_time(); }

std::string CLOCK_get_date_string(const CLOCK_decoded_time& time, DateStyle style) {
  return *CLOCK_format_date_time(time, style, TimeStyle::kHoursMinutesSeconds);
}

std::optional<std::string> CLOCK_format_date_time(const CLOCK_decoded_time& time, DateStyle date,
                                                  TimeStyle /*time_of_day*/) {
  if (time.month < 1 || time.month > 12) return std::nullopt;
  if (date == DateStyle::kNumeric) {
    return formatted("%04d-%02d-%02d %s", time.year, time.month, time.day, time_of_day(time));
  }
  return formatted("%02d-%s-%04d %s", time.day, kMonths[time.month - 1], time.year,
                   time_of_day(time));
}

ClockTimer CLOCK_create_timer() { return {ask_clock_seconds()}; }

double CLOCK_read_timer(const ClockTimer& timer) { return ask_clock_seconds() - timer.started; }

PerformanceMark::PerformanceMark(std::string_view name)
    : name_{name}, start_{ask_clock_seconds()} {}

PerformanceMark::~PerformanceMark() {
  ERROR_lprintf(formatted("%s: %.3f s", name_, ask_clock_seconds() - start_));
}
