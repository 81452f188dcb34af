// The piping counter's choices and numbers.
#include "piping/counter_numbers.h"

#include <algorithm>
#include <cctype>

#include "host/system/text.h"

namespace {

// Builds the list of entries for choosing a counter and computes with counter numbers kept as
// text, without touching the model or a dialog. Text that does not parse counts as 0, and
// zero_padded brings a result back to the width of the text it came from. is_in_scope recognises
// the scope entries of counter_choices by exact comparison with the same constants, so the two
// have to change together.
long long number_of(const std::string& text) { return parse_int(text).value_or(0); }

}  // namespace

bool is_run_counter(std::string_view type) { return equals_ignoring_case(type, kRunCounterType); }

CounterChoices counter_choices(const std::vector<PipingCounterDefinition>& stored, bool with_lock) {
  const auto runs = std::ranges::count_if(
      stored, [](const PipingCounterDefinition& counter) { return is_run_counter(counter.type); });
  const auto components = static_cast<long>(stored.size()) - runs;
  CounterChoices choices;
  if (runs == 1 && components >= 1) choices.entries.emplace_back(kRunAndAllComponents);
  // Needs two component counters, since with one the entry would cover no more than that counter's
  // own.
  if ((runs == 0 || runs == 1) && components >= 2) choices.entries.emplace_back(kAllComponents);
  choices.scope_entries = static_cast<int>(choices.entries.size());
  for (const PipingCounterDefinition& counter : stored) choices.entries.push_back(counter.type);
  choices.counter_entries = static_cast<int>(stored.size());
  if (with_lock) {
    choices.entries.emplace_back(kObjectLock);
    choices.entries.emplace_back(kObjectUnlock);
  }
  return choices;
}

bool is_in_scope(std::string_view entry, std::string_view type) {
  if (entry == kRunAndAllComponents) return true;
  if (entry == kAllComponents) return !is_run_counter(type);
  return equals_ignoring_case(entry, type);
}

// The sign does not count towards the width: -7 at width 3 becomes "-007".
std::string zero_padded(long long number, std::size_t width) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return number < 0 ? "-" + digits : digits;
}

// A last number "0099" with increment "1" gives "0100"; "99" grows to "100", as the width is only
// a minimum.
std::string counter_proposed_start(const PipingCounterDefinition& stored) {
  return zero_padded(number_of(stored.last) + number_of(stored.increment), stored.last.size());
}

std::string counter_last_before(const std::string& start, const std::string& increment) {
  return zero_padded(number_of(start) - number_of(increment), start.size());
}

// Empty text, a sign or a space makes it no plain number. The cast is needed because isdigit is
// undefined for negative char values.
bool is_plain_number(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
  });
}
