// Counting in letters, in base 27 without the digit 0.
#include "host/routing/letter_sequences.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "host/routing/application_view.h"

namespace {

constexpr std::int64_t kBase = 27;
constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string refused_characters() {
  return ROUTE_ask_app_view_invalid_sequence_chars(ROUTE_ask_current_app_view());
}

std::optional<std::string> letters_of(std::int64_t number, LetterCase letters,
                                      std::string_view refused) {
  if (number <= 0) return std::nullopt;
  const char first = letters == LetterCase::kUpper ? 'A' : 'a';
  std::string sequence;
  for (; number > 0; number /= kBase) {
    const auto digit = static_cast<char>(number % kBase);
    if (digit == 0) return std::nullopt;
    sequence += static_cast<char>(first + digit - 1);
  }
  std::ranges::reverse(sequence);
  if (sequence.find_first_of(refused) != std::string::npos) return std::nullopt;
  return sequence;
}

}  // namespace

std::optional<std::int32_t> rt_port_array_letters_to_number(std::string_view letters) {
  if (letters.size() > kMostSequenceLetters || !std::ranges::all_of(letters, is_letter)) {
    return std::nullopt;
  }
  std::int64_t number = 0;
  for (const char letter : letters) {
    number = number * kBase + (std::tolower(static_cast<unsigned char>(letter)) - 'a' + 1);
  }
  return static_cast<std::int32_t>(number);
}

std::optional<std::string> rt_port_array_number_to_letters(std::int64_t number,
                                                           LetterCase letters) {
  return letters_of(number, letters, refused_characters());
}

namespace {

// The smallest number above `number` whose letters are all allowed: a zero digit, or a digit
// whose letter is refused, is raised to the next digit and everything below it to a, so that the
// gaps between lengths and the runs of a refused letter are jumped over, not counted through.
std::optional<std::int64_t> next_allowed(std::int64_t number, LetterCase letters,
                                         std::string_view refused) {
  const char first = letters == LetterCase::kUpper ? 'A' : 'a';
  for (++number; number <= kLargest;) {
    std::int64_t digits[16];
    int count = 0;
    for (std::int64_t rest = number; rest > 0; rest /= kBase) digits[count++] = rest % kBase;
    int bad = -1;  // the most significant digit that has no allowed letter
    for (int k = count - 1; k >= 0 && bad < 0; --k) {
      const bool is_refused =
          digits[k] != 0 &&
          refused.find(static_cast<char>(first + digits[k] - 1)) != std::string_view::npos;
      if (digits[k] == 0 || is_refused) bad = k;
    }
    if (bad < 0) return number;
    std::int64_t raised = 0;
    for (int k = count - 1; k >= 0; --k) {
      const std::int64_t digit = k > bad ? digits[k] : k == bad ? digits[k] + 1 : 1;
      raised = raised * kBase + digit;
    }
    number = raised;  // a digit raised to 27 carries, and the next round mends the zero it leaves
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> rt_port_array_advance_letters(std::string_view letters,
                                                         std::int64_t count, LetterCase case_mode) {
  const std::optional<std::int32_t> start = rt_port_array_letters_to_number(letters);
  if (!start) return std::nullopt;
  const std::string refused = refused_characters();
  if (count <= 0) return std::string{letters};
  std::int64_t number = *start;
  for (; count > 0; --count) {
    const std::optional<std::int64_t> next = next_allowed(number, case_mode, refused);
    if (!next) return std::nullopt;
    number = *next;
  }
  return letters_of(number, case_mode, refused);
}
