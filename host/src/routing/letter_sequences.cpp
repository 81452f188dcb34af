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

std::optional<std::string> rt_port_array_advance_letters(std::string_view letters,
                                                         std::int64_t count, LetterCase case_mode) {
  const std::optional<std::int32_t> start = rt_port_array_letters_to_number(letters);
  if (!start) return std::nullopt;
  const std::string refused = refused_characters();
  std::string reached{letters};
  for (std::int64_t number = *start; count > 0;) {
    if (++number > kLargest) return std::nullopt;
    if (auto next = letters_of(number, case_mode, refused)) {
      reached = std::move(*next);
      --count;
    }
  }
  return reached;
}
