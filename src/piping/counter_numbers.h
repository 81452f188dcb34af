// The piping counter's arithmetic and choices, on values: what the counter-type dialog offers,
// which counters an entry stands for, and the numbers that the values dialog proposes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/routing/piping_counters.h"

bool is_run_counter(std::string_view type);

inline constexpr std::string_view kRunAndAllComponents = "Run and all Components";
inline constexpr std::string_view kAllComponents = "All Components";
inline constexpr std::string_view kObjectLock = "Object Lock";
inline constexpr std::string_view kObjectUnlock = "Object Unlock";

struct CounterChoices {
  std::vector<std::string> entries;  // the scopes, the counter types, then the lock entries
  int scope_entries = 0;
  int counter_entries = 0;
};
CounterChoices counter_choices(const std::vector<PipingCounterDefinition>& stored, bool with_lock);

// Whether a counter of `type` takes part when the user chose `entry`.
bool is_in_scope(std::string_view entry, std::string_view type);

// A number's text with at least `width` digits.
std::string zero_padded(long long number, std::size_t width);
// The next number after the last one, as wide as the last.
std::string counter_proposed_start(const PipingCounterDefinition& stored);
// The number before the start, as wide as the start: what the numbering goes on from.
std::string counter_last_before(const std::string& start, const std::string& increment);

// A plain number of a field stays as typed, since its width sets the padding.
bool is_plain_number(std::string_view text);
