// Scanning the attribute references of label texts, and telling placeholder values.
#include "piping/label_tokens.h"

#include <charconv>

#include "host/system/text.h"

namespace {

// Finds references such as "<W!123@SIZE>", which names an object by number, and "<W@SIZE>", which
// leaves the number at 0, and also makes and recognises placeholder values. next_label_token tries
// one "<" after another until token_at accepts it, and a caller goes on from the token's end.
constexpr std::size_t kMostNameBytes = 50;
constexpr std::string_view kOwnerMarkers = "!@";

// The token that begins at `start`, a "<", if one does.
std::optional<LabelToken> token_at(std::string_view line, std::size_t start) {
  const std::size_t close = line.find('>', start);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inside = line.substr(start + 1, close - start - 1);
  if (inside.size() < 2 || inside[0] != 'W' || kOwnerMarkers.find(inside[1]) == inside.npos) {
    return std::nullopt;
  }
  // A second "<" rules out this start only; the search then tries the inner one, so "<W!<W@A>"
  // still yields "<W@A>".
  if (inside.find('<') != inside.npos) return std::nullopt;
  const std::size_t at = inside.find('@', 1);
  if (at == inside.npos) return std::nullopt;
  const std::string_view digits = inside[1] == '@' ? std::string_view{} : inside.substr(2, at - 2);
  unsigned long number = 0;
  if (!digits.empty()) {
    const auto [last, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must be used up entirely: "12a" or a number too large for the type is no token.
    if (error != std::errc{} || last != digits.data() + digits.size()) return std::nullopt;
  }
  // The name may be cut, but `end` still covers the whole token, so replacing that range leaves no
  // remains.
  return LabelToken{.begin = start,
                    .end = close + 1,
                    .object = static_cast<Tag>(number),
                    .name = truncated(inside.substr(at + 1), kMostNameBytes)};
}

}  // namespace

std::optional<LabelToken> next_label_token(std::string_view line, std::size_t from) {
  for (std::size_t start = line.find('<', from); start != std::string_view::npos;
       start = line.find('<', start + 1)) {
    if (auto token = token_at(line, start)) return token;
  }
  return std::nullopt;
}

std::string placeholder_value(PlaceholderOwner owner, std::string_view title) {
  return formatted(owner == PlaceholderOwner::kObject ? "[@%s]" : "[#%s]", title);
}

bool is_placeholder_of(PlaceholderOwner owner, std::string_view title, std::string_view value) {
  const char marker = owner == PlaceholderOwner::kObject ? '@' : '#';
  if (value.size() < 3 || value[0] != '[' || value[1] != marker || value.back() != ']') {
    return false;
  }
  const std::string_view between = value.substr(2, value.size() - 3);
  // The text between the brackets need only be the start of the title, with case respected:
  // "[@DIAM]" fits the title "DIAMETER", "[@DIAMETER2]" does not.
  return title.substr(0, between.size()) == between;
}
