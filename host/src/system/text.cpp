/*
 * Formats, compares, cuts, parses and translates text. format_arguments() walks a printf-like
 * format and hands each conversion to convert(), which goes by the type of the argument more than
 * by the letter, so a mismatch between them cannot misread memory. Parsing yields no value unless
 * the whole trimmed text is a number. Translations share one table, which set_translation() fills
 * and nat110() and Localize() read, falling back to the English text. Comparisons that ignore case
 * fold only the ASCII letters.
 */
#include "host/system/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "system/observation.h"
#include "system/settings.h"

namespace {

// Independent of the locale, and leaves the bytes of multibyte characters alone, which
// std::toupper() might not.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_one_of(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

template <class T>
std::string printed(const std::string& conversion, T value) {
  // The first call only measures. A negative result, which reports an error, becomes an empty
  // text. The second call is given one byte more, for the null that lands on the string's own
  // terminator.
  std::string text(std::max(0, std::snprintf(nullptr, 0, conversion.c_str(), value)), '\0');
  std::snprintf(text.data(), text.size() + 1, conversion.c_str(), value);
  return text;
}

// What "%lld" prints, without the cost of parsing a format for it.
std::string decimal(long long integer) {
  // digits10 is 18 for a 64-bit number, but the longest value has 19 digits and a sign; 21 bytes
  // hold these 20 with one to spare.
  std::array<char, std::numeric_limits<long long>::digits10 + 3> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), integer).ptr;
  return std::string(digits.data(), end);
}

// `head` is the per cent sign with its flags, width and precision.
std::string convert(const std::string& head, char kind, const FormatArgument& argument) {
  constexpr std::string_view kRealKinds = "fFeEgG";
  if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
    // The view need not end in a null, so it is copied into a string before printf reads it.
    return head == "%" ? std::string{*text} : printed(head + 's', std::string{*text}.c_str());
  }
  if (const auto* real = std::get_if<double>(&argument.value)) {
    return printed(head + (is_one_of(kind, kRealKinds) ? kind : 'g'), *real);
  }
  // An integer adapts to the letter: 3 under "%5.2f" is printed as a double, " 3.00". The "ll"
  // matches the long long that is passed, whatever length the format named; letters not handled
  // here print as signed decimals.
  const long long integer = std::get<long long>(argument.value);
  if (is_one_of(kind, kRealKinds)) return printed(head + kind, static_cast<double>(integer));
  if (kind == 'c') return printed(head + kind, static_cast<int>(integer));
  if (is_one_of(kind, "xXo")) return printed(head + "ll" + kind, integer);
  if (head == "%") return decimal(integer);
  return printed(head + "lld", integer);
}

template <class T>
std::optional<T> parse_number(std::string_view text) {
  text = trimmed(text);
  // std::from_chars() takes a minus but no plus, so one plus is removed. "+-5" keeps its plus and
  // is refused rather than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the text: "12mm", an empty text and a value out of range for T all give
  // nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::map<std::string, std::string, std::less<>>& translations() {
  // Made at the first call, so it can be used while other static objects are still being
  // constructed.
  static std::map<std::string, std::string, std::less<>> by_english_or_key;
  return by_english_or_key;
}

}  // namespace

std::string format_arguments(std::string_view format,
                             std::initializer_list<FormatArgument> arguments) {
  std::string text;
  const FormatArgument* next = arguments.begin();
  for (auto start = format.find('%'); start != format.npos; start = format.find('%')) {
    // In "%-5.2lf" the head is "%-5.2", the "l" is skipped and the kind is 'f'. Without a kind, as
    // with a lone "%" at the end, the loop stops and the rest is copied as it stands.
    const auto head_end = format.find_first_not_of("-+ #0123456789.", start + 1);
    const auto kind_at = format.find_first_not_of("lhz", head_end);
    if (kind_at == format.npos) break;

    text += format.substr(0, start);
    if (format[kind_at] == '%') {
      text += '%';
    } else if (next != arguments.end()) {
      text +=
          convert(std::string{format.substr(start, head_end - start)}, format[kind_at], *next++);
    } else {
      // With the arguments used up, the conversion stays in the text as written. Surplus arguments
      // are ignored.
      text += format.substr(start, kind_at + 1 - start);
    }
    format.remove_prefix(kind_at + 1);
  }
  return text += format;
}

std::string to_upper(std::string_view text) {
  std::string result{text};
  std::ranges::transform(result, result.begin(), upper);
  return result;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of blanks alone, min() turns npos into the full size and leaves nothing; below,
  // npos + 1 wraps to 0, which is right for an empty view. The result points into the caller's
  // text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, upper, upper);
}

bool TEXT_is_nequal(std::string_view a, std::string_view b, std::size_t count) {
  // True when the first `count` bytes agree. A shorter text is not padded: "ab" and "abc" agree
  // for 2 but not for 3.
  return a.substr(0, count) == b.substr(0, count);
}

bool LessIgnoringCase::operator()(std::string_view a, std::string_view b) const {
  return std::ranges::lexicographical_compare(a, b, {}, upper, upper);
}

std::string joined(std::span<const std::string> texts, std::string_view separator) {
  std::string result;
  for (const std::string& text : texts) {
    // Compares addresses, not contents, so an empty first text is still followed by a separator.
    if (&text != texts.data()) result += separator;
    result += text;
  }
  return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one empty
  // piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string truncated(std::string_view text, std::size_t max_bytes) {
  // UTF-8 continuation bytes have the form 10xxxxxx. If the first byte to be dropped is one, the
  // cut would split a character, so it moves back to that character's start: a two-byte character
  // cut at 1 leaves nothing.
  const auto continues_a_character = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::size_t size = std::min(text.size(), max_bytes);
  while (size > 0 && size < text.size() && continues_a_character(text[size])) --size;
  return std::string{text.substr(0, size)};
}

std::optional<int> parse_int(std::string_view text) { return parse_number<int>(text); }

std::optional<double> parse_real(std::string_view text) {
  const auto number = parse_number<double>(text);
  // std::from_chars() also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

void host::set_translation(std::string_view english, std::string_view translation) {
  translations()[std::string{english}] = translation;
}

// One pass, copying what stays: a listing may hold a mark on each of thousands of lines.
std::string without_catalogue_marks(std::string_view label) {
  std::string text;
  text.reserve(label.size());
  std::size_t from = 0;
  for (auto at = label.find("##"); at != label.npos; at = label.find("##", from)) {
    // "Save##12 as" becomes "Save as". In "###5" the first "##" has no digits, so one '#' is kept
    // and the search resumes at the second, where "##5" is a mark; the result is "#".
    const auto end = std::min(label.find_first_not_of("0123456789", at + 2), label.size());
    // A "##" without digits keeps its first '#', which may start a mark with the next.
    const auto kept_to = end == at + 2 ? at + 1 : at;
    text.append(label.substr(from, kept_to - from));
    from = end == at + 2 ? at + 1 : end;
  }
  text.append(label.substr(from));
  return text;
}

std::string nat110(std::string_view english) {
  const auto found = translations().find(english);
  return found != translations().end() ? found->second : std::string{english};
}

namespace KXS::System::L10N {

UString Localize(std::string_view key, std::string_view english, std::string_view context) {
  // The entry for "context/key" goes first, so that one English text can be translated differently
  // by context; then the translation of the English text, then that text itself.
  const auto found = translations().find(formatted("%s/%s", context, key));
  return found != translations().end() ? found->second : nat110(english);
}

LibraryRegistrant::LibraryRegistrant(std::string_view library) {
  host::write_to(host::Log::kSystem, formatted("Opened the message catalogue of %s", library));
}

}  // namespace KXS::System::L10N
