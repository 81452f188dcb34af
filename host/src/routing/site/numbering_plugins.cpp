// The routing model's two numbering plug-ins, which the run navigator finds by name.
#include <functional>

#include "host/routing/characteristics.h"
#include "host/routing/numbering.h"
#include "host/routing/runs.h"
#include "host/system/modules.h"
#include "host/system/text.h"
#include "routing/site/plugins.h"
#include "system/settings.h"

namespace {

// Whether the site has installed the routing model's two numbering plug-ins.
host::Setting<bool> numbering_plugins{"numbering-plug-ins", true};

constexpr int kLetters = 26;

std::string identifier(const Sequence& sequence, int number, char letter) {
  if (sequence.method == SequenceMethod::kNumbers) {
    // The inner call builds the format and the outer one uses it; the doubled percent signs
    // survive the first pass as single ones. With 3 digits it gives "%s%03d%s", so prefix P and
    // number 7 make P007. A longer number is not cut.
    return formatted(formatted("%%s%%0%dd%%s", sequence.digits), sequence.prefix, number,
                     sequence.suffix);
  }
  return formatted("%s%c%s", sequence.prefix, letter, sequence.suffix);
}

char next_letter(char letter) {
  const char first = letter >= 'a' && letter <= 'z' ? 'a' : 'A';
  // Wraps within the alphabet: for z the sum is (25 + 1) % 26 = 0, which gives a again. Case is
  // kept.
  return static_cast<char>(first + (letter - first + 1) % kLetters);
}

using TitleOf = std::string (*)(Tag object);

std::string run_position_title(Tag object) {
  const Tag run = ROUTE_run_return_owning_run(object);
  const std::string id = run ? KXS::Routing::GetRunId(run) : "";
  // Positions are kept under a title for each run, so an object renumbered in another run does not
  // overwrite its earlier position. Without a run, or with a run that has no id, the common title
  // is used.
  return id.empty() ? charx_title::kRunPosition : charx_title::kRunPositionPrefix + id;
}

std::string spool_position_title(Tag) { return charx_title::kSpoolPosition; }

// The counters are the caller's and are left at the next free value, so a further call goes on
// from there. Starting at 10 with an increment of 5, three objects get 10, 15 and 20, and the
// start value ends at 25. Only the counter that the method uses moves.
UI_ROUTE_position_numbering_fn numbering(TitleOf title_of) {
  return [title_of](std::span<const Tag> objects, const Sequence& sequence, int& start_value,
                    char& first_letter) {
    for (const Tag object : objects) {
      KXS::Routing::AttributesManager::SetAttribute(
          object, title_of(object), CharxValue{identifier(sequence, start_value, first_letter)});
      if (sequence.method == SequenceMethod::kNumbers) {
        start_value += sequence.increment;
      } else {
        first_letter = next_letter(first_letter);
      }
    }
  };
}

// Registers both functions while the program's static objects are set up, before a lookup by name
// can find them. The constant exists only to run this code.
const bool kRegistered = [] {
  FTABLE_register_function("ROUTE_RUN_POSITIONS", numbering(run_position_title));
  FTABLE_register_function("ROUTE_SPOOL_POSITIONS", numbering(spool_position_title));
  return true;
}();

}  // namespace

UI_ROUTE_position_numbering_fn ROUTE_resolve_numbering_plugin(std::string_view name) {
  // Switched off, the plug-ins are still registered, but the caller gets an empty function and
  // must test it before calling.
  if (!numbering_plugins.value) return {};
  return host::named_function<UI_ROUTE_position_numbering_fn>(name);
}
