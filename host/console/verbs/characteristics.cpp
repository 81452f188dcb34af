// Verbs for the characteristics of objects.
#include "host/routing/characteristics.h"

#include <algorithm>

#include "console/verbs.h"
#include "journal/characteristics.h"

namespace console {
namespace {

// The order of the tests decides the type. "->" makes the next word a reference, and "text" takes
// the next word as it is, so "text 2" gives the string 2. Otherwise an integer is tried before a
// real, and what is neither stays a string: 2, 2.0 and Steel give an int, a double and a string.
CharxValue read_value(Words& words) {
  if (words.accept("->")) return CharxValue::Reference{words.text()};
  if (words.accept("text")) return words.text();
  const std::string text = words.text();
  if (const std::optional<int> integer = parse_int(text)) return *integer;
  if (const std::optional<double> real = parse_real(text)) return *real;
  return text;
}

void set_characteristics(Words& words) {
  const Tag object = words.object();
  // The body runs before the test, so a call without a title fails in words.text(). Pairs are set
  // as they are read: a mistake in the second pair leaves the first one set.
  do {
    const std::string title = words.text();
    KXS::Routing::AttributesManager::SetAttribute(object, title, read_value(words));
  } while (!words.empty());
}

void show_characteristics(Words& words) {
  const CharxMap charx = ROUTE_AskAllCharx(words.object(), CharxOption::kKeepReferences);
  const std::vector<std::string> wanted = words.rest();
  std::vector<std::string> lines;
  for (const auto& [title, value] : charx) {
    // Titles must match exactly. A title the object lacks adds no line, so asking for just that
    // one prints "none".
    if (wanted.empty() || std::ranges::count(wanted, title) > 0) {
      lines.push_back(formatted("%s = %s", title, host::text_of(value)));
    }
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"charx", "OBJECT TITLE VALUE [TITLE VALUE...]",
     "set characteristics; a VALUE is 2, 2.0, Steel, text 2, or -> TITLE for a reference",
     set_characteristics},
    {"show charx", "OBJECT [TITLE...]", "list an object's characteristics", show_characteristics},
};

}  // namespace
}  // namespace console
