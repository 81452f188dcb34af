// Sequential Names: virtual terminals named prefix, a run of letters or numbers, and suffix.
#include <cctype>
#include <charconv>
#include <cstdint>
#include <set>

#include "host/journal/ports.h"
#include "host/routing/letter_sequences.h"
#include "host/routing/port_properties.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "parts/qualify/input_validation.h"
#include "parts/qualify/terminals/terminals.h"

namespace {

// Builds a run of names between two typed bounds and adds those the multi-port does not have yet
// as virtual terminals. The dialog's items are bound to the members, and on OK generate turns both
// bounds into a Range of numbers, for letters as well as for digits. One loop then counts through
// the range, turns a number back into text and puts prefix and suffix around it. Bounds that
// cannot be read, or that stand in the wrong order, end the command with an error and add nothing.
enum class NamingMethod { kLowerLetters, kUpperLetters, kNumbers };

constexpr std::int64_t kLetterBase = 27;  // whose multiples have no letters

struct Range {
  std::int64_t from = 0;
  std::int64_t to = 0;
};

void refuse(std::string_view why) { mtErrorDialog("Invalid Parameters", why); }

bool starts_with_letter(std::string_view text) {
  // The cast is needed because isalpha is undefined for negative values, which a plain char may
  // hold.
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) != 0;
}

bool starts_with_digit(std::string_view text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) != 0;
}

std::optional<Range> letter_range(std::string_view from, std::string_view to) {
  const auto first = rt_port_array_letters_to_number(from);
  const auto last = rt_port_array_letters_to_number(to);
  if (!starts_with_letter(from) || !starts_with_letter(to) || !first || !last) {
    refuse("The From and To values must be letters");
    return std::nullopt;
  }
  return Range{*first, *last};
}

std::optional<Range> number_range(std::string_view from, std::string_view to) {
  const auto first = read_terminal_number(from);
  const auto last = read_terminal_number(to);
  // A first digit is required because from_chars alone would take "-5". Leading zeros are not
  // kept: "007" is read as 7, and the name gets "7".
  if (!starts_with_digit(from) || !starts_with_digit(to) || !first || !last) {
    refuse("The From and To values must be numbers");
    return std::nullopt;
  }
  return Range{*first, *last};
}

class SequentialNames {
 public:
  explicit SequentialNames(Tag multi_port) : multi_port_{multi_port} {}

  void run() {
    const HelpContext help{"route_sequential_name_dialog"};
    Dialog dialog{
        .title = "Sequential Names",
        .cue = "Enter prefix, suffix, and numbering method",
        .items = {item::text("Prefix", prefix_), item::text("Suffix", suffix_),
                  item::choice("Method", {"a, b, c, ...", "A, B, C, ...", "1, 2, 3, ..."}, method_),
                  item::text("##22From", from_), item::text("##14To", to_)},
    };
    if (mtDialogExtended(dialog) == Response::kOk) generate();
  }

 private:
  void generate() {
    const bool is_numbers = method_ == NamingMethod::kNumbers;
    const std::optional<Range> range =
        is_numbers ? number_range(from_, to_) : letter_range(from_, to_);
    if (!range) return;
    if (range->to < range->from) return refuse("The From value must come before the To value");

    const std::set<std::string> known = terminal_names();
    std::vector<std::string> added;
    const LetterCase letters =
        method_ == NamingMethod::kUpperLetters ? LetterCase::kUpper : LetterCase::kLower;
    // The counter has 64 bits so that it can step past a To of 2147483647, the largest that
    // read_terminal_number gives; a 32-bit one would overflow there. Equal bounds give one number.
    for (std::int64_t number = range->from; number <= range->to; ++number) {
      std::optional<std::string> value;
      if (is_numbers) {
        value = std::to_string(number);
      } else if (number % kLetterBase != 0) {
        // With bounds that stand for 25 and 29 this converts 25, 26, 28 and 29; 27 leaves value
        // empty and is passed over below.
        value = rt_port_array_number_to_letters(number, letters);
      }
      if (!value) continue;
      // The name is cut to length before the lookup, so that the text compared is the text that
      // would be added.
      std::string name = truncated(prefix_ + *value + suffix_, kMaxFieldText);
      if (!known.contains(name)) added.push_back(std::move(name));
    }
    if (!added.empty())
      journaled<VQOpen::Routing::MultiPort>().AddVirtualTerminals(multi_port_, added);
    mtStatusArea("Sequence of virtual port names created.");
  }

  // Placed and virtual, so that each name is looked up once among them.
  std::set<std::string> terminal_names() const {
    std::set<std::string> names;
    for (const Tag terminal : ROUTE_ask_multiport_terminals(multi_port_)) {
      names.insert(ROUTE_ask_terminal_name(terminal));
    }
    for (std::string& name : ROUTE_ask_multiport_virtual_terminals(multi_port_)) {
      names.insert(std::move(name));
    }
    return names;
  }

  Tag multi_port_;
  std::string prefix_;
  std::string suffix_;
  NamingMethod method_ = NamingMethod::kLowerLetters;
  std::string from_;
  std::string to_;
};

}  // namespace

void route_sequential_name_dialog(Tag multi_port) { SequentialNames{multi_port}.run(); }
