// The host's clock, and the timing of operations for the system log.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/system/guard.h"

// A moment, taken apart. The setting "clock" holds the clock still, for transcripts.
struct CLOCK_decoded_time {
  int year = 1970;
  int month = 1;  // from 1
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};
CLOCK_decoded_time CLOCK_gmt_decoded_time();
// The stand-in's local time is Coordinated Universal Time.
CLOCK_decoded_time CLOCK_local_decoded_time();

enum class DateStyle { kDayMonthYear = 1, kNumeric = 3 };  // "29-Dec-2026", "2026-12-29"
enum class TimeStyle { kHoursMinutesSeconds = 7 };         // "13:17:23"
// The date, then the time of day.
std::string CLOCK_get_date_string(const CLOCK_decoded_time& time, DateStyle style);
// Nothing for a moment that the styles cannot show.
std::optional<std::string> CLOCK_format_date_time(const CLOCK_decoded_time& time, DateStyle date,
                                                  TimeStyle time_of_day);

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
