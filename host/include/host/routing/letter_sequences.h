// Letter sequences that count like numbers: a ... z, aa, ab ... az, ba ... zz, aaa. They name
// terminals in turn, as digits do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class LetterCase { kUpper, kLower };

// Six letters at most fit in the 32 bits of a sequence's number.
inline constexpr std::size_t kMostSequenceLetters = 6;

// Read in base 27, most significant letter first, a = 1 ... z = 26 whatever the case; the empty
// text is 0. Nothing for a text with a character that is no letter, or with too many letters.
std::optional<std::int32_t> rt_port_array_letters_to_number(std::string_view letters);

// Nothing for a number that has a zero digit in base 27, and for a sequence that holds one of the
// characters that the application view does not allow in sequences.
std::optional<std::string> rt_port_array_number_to_letters(std::int64_t number, LetterCase letters);

// The sequence `count` allowed sequences after `letters`, which itself comes back for 0. Nothing
// when the numbers run out of 32 bits first, or when `letters` is no sequence.
std::optional<std::string> rt_port_array_advance_letters(std::string_view letters,
                                                         std::int64_t count, LetterCase case_mode);
