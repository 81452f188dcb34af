// lumvar-fuzz: gives the readers of files from outside damaged copies of good files, through the
// real commands, and checks that each copy is either read whole or refused with a clear message
// that leaves the model as it was; never a crash, a hang, a broken assumption or half a reading.
//
//   lumvar-fuzz READER FIRST_SEED SEEDS
//
// Each seed damages the good file in its own way, so a finding is replayed by its seed alone.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include <unistd.h>

#include "console/session.h"
#include "fuzz/readers.h"
#include "host/system/registry.h"
#include "host/system/text.h"
#include "stress/trial.h"
#include "system/observation.h"
#include "ui/interaction.h"

namespace fuzz {
namespace {

using stress::WatchedUser;

constexpr std::size_t kMostDamages = 3;
constexpr std::size_t kMostInsertedBytes = 8;
constexpr std::size_t kMostShownBytes = 2000;
constexpr std::string_view kRefused = "# verdict: refused";
constexpr std::string_view kRead = "# verdict: read";
// Bytes that mean something to one reader or another.
constexpr std::string_view kTellingBytes = ",\"=\n\r\t<>/&;:. 0123456789-\x00\xff\xc3";

std::string read_file(const std::string& name) {
  std::ifstream in{name, std::ios::binary};
  return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream{name, std::ios::binary | std::ios::trunc} << bytes;
}

// The reader's copy, in its file or its registry value.
std::string read_copy(const Reader& reader) {
  if (reader.registry_key.empty()) return read_file(std::string{reader.file});
  return REG_ask_binary_string(reader.registry_key, reader.file).value_or("");
}

void write_copy(const Reader& reader, const std::string& bytes) {
  if (reader.registry_key.empty()) return write_file(std::string{reader.file}, bytes);
  REG_store_binary_string(reader.registry_key, reader.file, bytes);
}

// Where the lines of `text` begin.
std::vector<std::size_t> line_starts(const std::string& text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] == '\n') starts.push_back(at + 1);
  }
  return starts;
}

// A copy of a good file, damaged, and what was done to it.
struct Damaged {
  std::string bytes;
  std::string how;
  // Only cut short, by more than blanks: no reader may take it, unless it lost whole records.
  bool is_cut = false;
  std::string lost;  // what the last cut took off
};

class Damage {
 public:
  explicit Damage(unsigned seed) : random_{seed} {}

  // Seed 0 cuts the file in half; any other does one to three things to it at random.
  Damaged apply(const std::string& good, unsigned seed) {
    Damaged damaged{good, "", false};
    if (seed == 0) return cut(damaged, good.size() / 2);
    const std::size_t count = 1 + below(kMostDamages);
    for (std::size_t i = 0; i < count && !damaged.bytes.empty(); ++i) {
      switch (below(6)) {
        case 0:
          cut(damaged, below(damaged.bytes.size()));
          break;
        case 1:
          replace_byte(damaged);
          break;
        case 2:
          insert_bytes(damaged);
          break;
        case 3:
          drop_line(damaged);
          break;
        case 4:
          repeat_line(damaged);
          break;
        default:
          swap_lines(damaged);
          break;
      }
    }
    damaged.is_cut = damaged.is_cut && count == 1;
    return damaged;
  }

 private:
  std::size_t below(std::size_t end) {
    return end == 0 ? 0 : std::uniform_int_distribution<std::size_t>{0, end - 1}(random_);
  }
  char telling_byte() { return kTellingBytes[below(kTellingBytes.size())]; }

  Damaged& cut(Damaged& damaged, std::size_t at) {
    damaged.lost = damaged.bytes.substr(at);
    damaged.is_cut = !trimmed(damaged.lost).empty();
    damaged.bytes.resize(at);
    damaged.how += formatted("cut at byte %d; ", static_cast<int>(at));
    return damaged;
  }
  void replace_byte(Damaged& damaged) {
    const std::size_t at = below(damaged.bytes.size());
    damaged.bytes[at] = telling_byte();
    damaged.how += formatted("byte %d replaced; ", static_cast<int>(at));
  }
  void insert_bytes(Damaged& damaged) {
    const std::size_t at = below(damaged.bytes.size() + 1);
    std::string inserted;
    for (std::size_t i = 1 + below(kMostInsertedBytes); i > 0; --i) inserted += telling_byte();
    damaged.bytes.insert(at, inserted);
    damaged.how += formatted("%d bytes inserted at %d; ", static_cast<int>(inserted.size()),
                             static_cast<int>(at));
  }
  std::pair<std::size_t, std::size_t> some_line(const std::string& text) {
    const std::vector<std::size_t> starts = line_starts(text);
    const std::size_t line = below(starts.size());
    const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
    return {starts[line], end - starts[line]};
  }
  void drop_line(Damaged& damaged) {
    const auto [at, size] = some_line(damaged.bytes);
    damaged.bytes.erase(at, size);
    damaged.how += formatted("line at byte %d dropped; ", static_cast<int>(at));
  }
  void repeat_line(Damaged& damaged) {
    const auto [at, size] = some_line(damaged.bytes);
    damaged.bytes.insert(at, damaged.bytes.substr(at, size));
    damaged.how += formatted("line at byte %d repeated; ", static_cast<int>(at));
  }
  void swap_lines(Damaged& damaged) {
    std::vector<std::string> lines = split(damaged.bytes, '\n');
    if (lines.size() < 2) return;
    const std::size_t first = below(lines.size());
    const std::size_t second = below(lines.size());
    std::swap(lines[first], lines[second]);
    damaged.bytes = joined(lines, "\n");
    damaged.how += formatted("lines %d and %d swapped; ", static_cast<int>(first + 1),
                             static_cast<int>(second + 1));
  }

  std::mt19937 random_;
};

// Plays a list of actions as a person would: each at the top, or in the dialog that waits for
// one; once they are spent, whatever dialog is still open is closed.
class Player {
 public:
  Player() : user_{[this] { act_in_dialog(); }} {}

  // A setup that is refused builds nothing worth damaging.
  void play(const Actions& actions, bool is_setup = false) {
    actions_ = actions;
    next_ = 0;
    is_setup_ = is_setup;
    while (next_ < actions_.size()) check(user_.attempt_at_top(actions_[next_++]));
  }

  WatchedUser& user() { return user_; }

 private:
  void act_in_dialog() {
    if (next_ == actions_.size()) return user_.back_out();
    check(user_.attempt(actions_[next_++]));
  }
  void check(WatchedUser::Result result) {
    if (is_setup_ && result != WatchedUser::Result::kDone) {
      stress::fail("the setup went wrong: " + user_.last_words());
    }
  }

  Actions actions_;
  std::size_t next_ = 0;
  bool is_setup_ = false;
  WatchedUser user_;
};

// What the console told the user since the watch began, and whether it told of a refusal.
class RefusalWatch {
 public:
  explicit RefusalWatch(const Reader& reader) : reader_{reader} {}
  void hear(std::string_view line) {
    heard_.emplace_back(line);
    for (const std::string_view refusal : reader_.refusals) {
      if (line.starts_with(refusal)) refused_ = true;
    }
  }
  bool refused() const { return refused_; }
  const std::vector<std::string>& heard() const { return heard_; }

 private:
  const Reader& reader_;
  std::vector<std::string> heard_;
  bool refused_ = false;
};

std::string shown(const std::string& bytes) {
  std::string text = host::visible_returns(bytes.substr(0, kMostShownBytes));
  return bytes.size() > kMostShownBytes ? text + "..." : text;
}

// The model's state without the objects of the classes, each a line that begins with its tag, its
// revision and its class.
std::string without_classes(const std::string& state,
                            const std::vector<std::string_view>& classes) {
  if (classes.empty()) return state;
  std::string kept;
  for (const std::string& line : split(state, '\n')) {
    const std::vector<std::string> words = split(line, ' ');
    if (words.size() > 2 && std::ranges::find(classes, words[2]) != classes.end()) continue;
    kept += line + '\n';
  }
  return kept;
}

// Whether the copy is cut short inside a record, which no reader may take as whole.
bool is_cut_in_a_record(const Reader& reader, const Damaged& damaged) {
  if (!damaged.is_cut || !reader.refuses_every_cut) return false;
  return reader.record_start.empty() || !trimmed(damaged.lost).starts_with(reader.record_start);
}

void try_damaged_copy(const Reader& reader, unsigned seed) {
  std::filesystem::remove(reader.file);  // what the trial before left
  Player player;
  player.play(reader.setup, true);
  const std::string good = read_copy(reader);
  if (good.empty()) stress::fail("the setup wrote no " + std::string{reader.file});
  const Damaged damaged = Damage{seed}.apply(good, seed);
  stress::tell_parent("# " + damaged.how + "the damaged file:");
  for (const std::string& line : split(shown(damaged.bytes), '\n')) {
    stress::tell_parent("#   " + line);
  }
  write_copy(reader, damaged.bytes);

  const std::string before = without_classes(stress::model_state(), reader.rebuilt_classes);
  const std::string rows_before = stress::shown_rows();
  RefusalWatch watch{reader};
  player.user().listen([&watch](std::string_view line) { watch.hear(line); });
  player.play(reader.reading);
  if (!host::open_interactions().empty()) {
    stress::fail("the reading left " + host::top_interaction().title() + " open");
  }
  const std::string after = without_classes(stress::model_state(), reader.rebuilt_classes);
  if (watch.refused() && after != before) {
    stress::fail("a refused file changed the model: " + stress::first_difference(before, after));
  }
  // The navigators' own objects may be made again, but what their rows show may not change.
  if (const std::string rows = stress::shown_rows();
      watch.refused() && !rows_before.empty() && rows != rows_before) {
    stress::fail("a refused file changed the navigators' rows: " +
                 stress::first_difference(rows_before, rows));
  }
  if (is_cut_in_a_record(reader, damaged) && !watch.refused()) {
    stress::fail("a file cut short was read as whole");
  }
  if (reader.check) reader.check(damaged.bytes, watch.heard());
  stress::tell_parent(watch.refused() ? kRefused : kRead);
}

int fuzz_reader(const Reader& reader, unsigned first_seed, unsigned seeds) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / formatted("lumvar-fuzz-%d", getpid());
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  int findings = 0;
  int refused = 0;
  for (unsigned seed = first_seed; seed < first_seed + seeds; ++seed) {
    const stress::Outcome outcome = stress::in_child([&] { try_damaged_copy(reader, seed); });
    if (outcome.report.find(kRefused) != std::string::npos) ++refused;
    if (outcome.survived) continue;
    ++findings;
    std::cout << formatted("# seed %d of %s\n%s", seed, reader.name, outcome.report)
              << stress::sanitizer_remark(outcome);
  }
  std::cout << formatted("# %s: %d of %d damaged files refused, the others read whole\n",
                         reader.name, refused, static_cast<int>(seeds));
  std::filesystem::current_path(folder.parent_path());
  std::filesystem::remove_all(folder);
  return findings;
}

const Reader* reader_named(std::string_view name) {
  for (const Reader& reader : readers()) {
    if (reader.name == name) return &reader;
  }
  return nullptr;
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
  const std::vector<std::string> arguments{argv + 1, argv + argc};
  const fuzz::Reader* reader = arguments.size() == 3 ? fuzz::reader_named(arguments[0]) : nullptr;
  if (!reader) {
    std::cerr << "usage: lumvar-fuzz READER FIRST_SEED SEEDS; READER is one of";
    for (const fuzz::Reader& each : fuzz::readers()) std::cerr << ' ' << each.name;
    std::cerr << '\n';
    return EXIT_FAILURE;
  }
  console::start_host(LUMVAR_LIBRARY, LUMVAR_SITE);
  const int findings = fuzz::fuzz_reader(*reader, static_cast<unsigned>(std::stoul(arguments[1])),
                                         static_cast<unsigned>(std::stoul(arguments[2])));
  std::cout << "# findings: " << findings << '\n';
  return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
