// Verbs that set and show the user's registry. The separators 0x1D and 0x1E that binary strings
// hold are spelled <1D> and <1E>.
#include <string>

#include "console/verbs.h"
#include "host/system/registry.h"
#include "system/registry.h"

namespace console {
namespace {

struct Spelled {
  char byte;
  std::string_view spelling;
};
// Both directions use this one table, so a byte added here can at once be typed in set_value and
// is shown by show_values.
constexpr Spelled kSpelledBytes[] = {{'\x1D', "<1D>"}, {'\x1E', "<1E>"}};

// Turns the spellings back into bytes, in a copy of the text. "a<1D>b", six characters, becomes
// three: a, the byte 0x1D, and b.
std::string unspelled(std::string text) {
  for (const auto& [byte, spelling] : kSpelledBytes) {
    for (auto at = text.find(spelling); at != std::string::npos; at = text.find(spelling, at)) {
      text.replace(at, spelling.size(), 1, byte);
      // Steps over the byte just put in, so that the next search starts behind it.
      ++at;
    }
  }
  return text;
}

std::string spelled(std::string_view text) {
  std::string out;
  for (const char c : text) {
    std::string_view spelling;
    for (const auto& [byte, name] : kSpelledBytes) {
      if (c == byte) spelling = name;
    }
    // An empty spelling means that the table does not hold the byte, which then goes out
    // unchanged.
    if (spelling.empty())
      out += c;
    else
      out += spelling;
  }
  return out;
}

void set_value(Words& words) {
  const std::string key = words.text();
  const std::string name = words.text();
  const std::string value = unspelled(words.text());
  // Comes before the store, so that a command with words left over writes nothing.
  words.expect_end();
  REG_store_binary_string(key, name, value);
}

void show_values(Words& words) {
  words.expect_end();
  std::vector<std::string> lines;
  for (const auto& [where, value] : host::registry_values()) {
    lines.push_back(where.first + " \"" + where.second + "\" = " + spelled(value));
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"registry", "KEY NAME VALUE", "store a value in the user's registry", set_value},
    {"show registry", "", "list the user's registry values", show_values},
};

}  // namespace
}  // namespace console
