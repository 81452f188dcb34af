// Sequences of identifiers: their letters and numbers, and the dialog that chooses one.
#include "stock/spools/sequence.h"

#include <limits>

#include "framework/services/ui_helpers.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

// Builds identifiers from a prefix, a number or letters, and a suffix, and runs the dialog that
// edits these settings. The number is kept in the caller's Sequence, while the letters come from
// two counters that all sequences share. Formatting is separate from advancing, so the dialog can
// show a sample without using it up. The dialog works on its own copy, which reaches the caller
// only on acceptance, but a letter start goes straight to the shared counter.
constexpr int kLetters = 26;
constexpr int kMostDigits = 100;

struct LetterCounter {
  char first;
  int value = 0;
};

LetterCounter& letter_counter(SequenceMethod method) {
  // Static, so the counts last from one command to the next. The numbers method gets the
  // upper-case counter.
  static LetterCounter upper_case{'A'};
  static LetterCounter lower_case{'a'};
  return method == SequenceMethod::kLowerCase ? lower_case : upper_case;
}

std::string within_limit(std::string text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes are
    // counted. The cut falls where the first surplus character starts and never splits one.
    const bool starts_a_character = (text[at] & 0xC0) != 0x80;
    if (starts_a_character && ++characters > kTextFieldLimit) return text.substr(0, at);
  }
  return text;
}

std::string current_identifier(const Sequence& sequence) {
  if (sequence.method == SequenceMethod::kNumbers) {
    // The width is put into the format first: 3 digits give %s%03d%s, and a start value of 7 then
    // prints as 007. The width is a minimum, so 1000 still prints in full.
    const std::string format = formatted("%%s%%0%dd%%s", sequence.digits);
    return within_limit(formatted(format, sequence.prefix, sequence.start_value, sequence.suffix));
  }
  return within_limit(
      formatted("%s%s%s", sequence.prefix, current_letters(sequence.method), sequence.suffix));
}

// Its place in the alphabet, from 0, when `text` is one letter.
std::optional<int> single_letter(const std::string& text) {
  // Either case is accepted: c and C both give 2.
  const std::string letter = to_upper(text);
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return std::nullopt;
  return letter[0] - 'A';
}

class SequenceDialog {
 public:
  SequenceDialog(const std::string& title, const std::string& result_label, const Sequence& start)
      : input_{start}, accepted_{start}, dialog_{make_dialog(title, result_label)} {}

  std::optional<Sequence> run() {
    if (mtDialogExtended(dialog_) != Response::kOk) return std::nullopt;
    return input_;
  }

 private:
  // These are positions in the item list of make_dialog, so both must keep the same order.
  enum Item {
    kPrefix,
    kMethod,
    kDigits,
    kSuffix,
    kFirstSeparator,
    kLetterStart,
    kStartValue,
    kIncrement,
    kSecondSeparator,
    kResultLabel,
    kSample,
  };

  Dialog make_dialog(const std::string& title, const std::string& result_label) {
    // Also run on start, to set which items show and to fill in the sample before any change.
    const auto accept = [this] { accept_input(); };
    return {
        .title = title,
        .cue = "Choose sequence method and parameters",
        .items = {item::text("Prefix", input_.prefix).on_change(accept),
                  item::choice("Sequence Method", {"1,2,3,...", "A,B,C,...", "a,b,c,..."},
                               input_.method)
                      .on_change(accept),
                  item::integer("Number of Digits", input_.digits)
                      .within(1, kMostDigits)
                      .on_change(accept),
                  item::text("Suffix", input_.suffix).on_change(accept), item::separator(),
                  item::text("Start Value", letter_start_).on_change([this] { on_letter_start(); }),
                  item::integer("Start Value", input_.start_value).on_change([this] {
                    accept_if(input_.start_value >= 1, "Start value must be greater than zero.");
                  }),
                  item::integer("Increment", input_.increment).on_change([this] {
                    accept_if(input_.increment >= 1, "Increment value must be greater than zero.");
                  }),
                  item::separator(), item::label(result_label), item::label("")},
        .on_start = accept,
    };
  }

  void on_letter_start() {
    const std::optional<int> letter = single_letter(letter_start_);
    // Takes effect at once, even if the dialog is then cancelled. C sets the counter to 2.
    if (letter) letter_counter(input_.method).value = *letter;
    accept_if(letter.has_value(), "Start value must be a single character.");
  }

  void accept_if(bool is_valid, std::string_view complaint) {
    if (!is_valid) {
      mtStatusAreaImmediate(complaint);
      // A refused value puts back the last accepted input, and accept_input then runs in either
      // case, so the fields and the sample agree again.
      input_ = accepted_;
    }
    accept_input();
  }

  void accept_input() {
    input_.prefix = within_limit(input_.prefix);
    input_.suffix = within_limit(input_.suffix);
    // Saved after the trimming, so that what is restored later already fits the limit.
    accepted_ = input_;
    // Read back from the counter, which changes with the method's case and also replaces a refused
    // letter.
    letter_start_ = current_letters(input_.method);

    const bool numbers = input_.method == SequenceMethod::kNumbers;
    mtChangeItemVisibility(dialog_, kLetterStart, !numbers);
    mtChangeItemVisibility(dialog_, kStartValue, numbers);
    mtChangeItemSensitivity(dialog_, kDigits, numbers);
    mtChangeItemSensitivity(dialog_, kIncrement, numbers);
    mtChangeItemLabel(dialog_, kSample, current_identifier(input_));
  }

  // These members are declared before dialog_ because make_dialog uses them while dialog_ is being
  // initialised.
  Sequence input_;
  Sequence accepted_;  // what a refused field goes back to
  std::string letter_start_;
  Dialog dialog_;
};

}  // namespace

std::string letter_form(int counter, char first) {
  // The remainder gives the last letter and the quotient the letters before it: 53 is 2 * 26 + 1,
  // hence CB.
  const char last = static_cast<char>(first + counter % kLetters);
  return (counter < kLetters ? "" : letter_form(counter / kLetters, first)) + last;
}

std::string current_letters(SequenceMethod method) {
  const LetterCounter& counter = letter_counter(method);
  return letter_form(counter.value, counter.first);
}

std::optional<std::string> next_identifier(Sequence& sequence) {
  using enum SequenceMethod;
  if (sequence.method < kNumbers || sequence.method > kLowerCase || sequence.digits < 1) {
    return std::nullopt;
  }
  // Formatted before the advance, so the caller gets the current identifier and the next call the
  // one after.
  std::string identifier = current_identifier(sequence);
  if (sequence.method != kNumbers) {
    ++letter_counter(sequence.method).value;
  } else if (sequence.start_value <= std::numeric_limits<int>::max() - sequence.increment) {
    sequence.start_value += sequence.increment;
  } else {
    ERROR_raise(ErrorCode::kInvalidArgument, "The sequence has run out of numbers");
  }
  return identifier;
}

bool ask_sequence(const std::string& title, const std::string& result_label, Sequence& sequence) {
  const std::optional<Sequence> chosen = SequenceDialog{title, result_label, sequence}.run();
  if (chosen) sequence = *chosen;
  return chosen.has_value();
}
