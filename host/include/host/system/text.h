// Texts: the host's string, formatting, comparison and translation.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace KXS {
using UString = std::string;  // UTF-8
}

// One argument of formatted().
struct FormatArgument {
  template <class T>
  FormatArgument(const T& argument) {
    if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<double>(argument);
    } else if constexpr (std::is_same_v<T, char>) {
      value = std::string_view{&argument, 1};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = static_cast<long long>(argument);
    } else {
      value = std::string_view{argument};
    }
  }
  std::variant<long long, double, std::string_view> value;
};

std::string format_arguments(std::string_view format, std::initializer_list<FormatArgument>);

// printf that goes by the arguments' real types, so that a translated format cannot misread
// them. A conversion without an argument stays as it is.
template <class... Arguments>
std::string formatted(std::string_view format, const Arguments&... arguments) {
  return format_arguments(format, {FormatArgument{arguments}...});
}

std::string to_upper(std::string_view text);
std::string_view trimmed(std::string_view text);
bool equals_ignoring_case(std::string_view a, std::string_view b);
// True when the first `count` characters of both are the same; a shorter text has fewer.
bool TEXT_is_nequal(std::string_view a, std::string_view b, std::size_t count);
std::string joined(std::span<const std::string> texts, std::string_view separator);
std::vector<std::string> split(std::string_view text, char separator);

// At most `max_bytes` of `text`, never ending inside a character.
std::string truncated(std::string_view text, std::size_t max_bytes);

// The number that all of `text` spells, blanks around it aside. Reals must be finite.
std::optional<int> parse_int(std::string_view text);
std::optional<double> parse_real(std::string_view text);

struct LessIgnoringCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The translation of a fixed English text.
std::string nat110(std::string_view english);
/// The text as the user sees it, without the marks of the message catalogue: "##331Type" is
/// "Type".
std::string without_catalogue_marks(std::string_view text);

namespace KXS::System::L10N {

// The translation that the catalogues hold for `key` in `context`, else `english`.
UString Localize(std::string_view key, std::string_view english, std::string_view context);

// Opens a library's message catalogue.
class LibraryRegistrant {
 public:
  explicit LibraryRegistrant(std::string_view library);
};

}  // namespace KXS::System::L10N
