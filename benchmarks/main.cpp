// lumvar-bench: times what a user does, through the real buttons and dialogs, on models of two
// sizes, and checks that the cost grows no faster than each case allows. Beside a case over the
// whole model it times the floor: the least work on the same model that gives the same answer
// through the host's own operations, and checks that the command costs at most ten times that.
// Building a model is not timed.
//
// These machines are noisy, and what varies most is the process: its heap's layout and the moment
// it runs. So each case runs in three processes of its own, one in each of three rounds over all
// the chosen cases, so that a case's three processes run minutes apart. Each process runs the
// case's sizes and its floor once each, interleaved in random order; each time shown is the median
// of the three processes' times, and each limit is judged on the median of their ratios. Each run
// of a case starts alike whatever ran before it, and leaves nothing behind (case_start.h).
//
//   lumvar-bench [--tiny] [google benchmark flags]
//
// --tiny runs every case once, on models a hundred times smaller, interleaved too, to show that the
// cases still work in any order, with the console's audit after each button as in a scenario; the
// ratios are then printed but not judged.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "case_start.h"
#include "cases.h"
#include "console/session.h"
#include "console/verbs.h"
#include "enav_models.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"
#include "system/observation.h"

namespace {

constexpr int kMemoryModelSegments = 100'000;
constexpr double kMemoryLimitMegabytes = 300;
constexpr int kMemoryModelWires = 20'000;  // with both navigators open beside the segments
constexpr double kWiresMemoryLimitMegabytes = 500;
constexpr int kRounds = 3;  // processes of each case, one in each round
constexpr double kMinimumSeconds = 0.1;
constexpr double kWarmUpSeconds = 0.1;  // run, untimed, before the timed runs of each size
constexpr double kFloorLimit = 10;      // on the ratio of a command's time to its floor's
constexpr char kInterleaved[] = "--benchmark_enable_random_interleaving=true";
constexpr char kFloorSuffix[] = " [floor]";
constexpr int kTinyScale = 100;
constexpr int kTinyLeast = 4;
constexpr std::size_t kPipeChunkBytes = 4096;  // read at a time from a process of its own

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Collects the time of each run of each case at each size, in the order of the runs: one run a
// process, and so a round.
class RunCollector : public benchmark::BenchmarkReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) errors_.push_back(run.benchmark_name() + ": " + run.error_message);
      if (run.run_type != Run::RT_Iteration) continue;
      const int size = std::stoi(run.run_name.args);
      times_[run.run_name.function_name][size].push_back(run.GetAdjustedRealTime());
      std::fprintf(stderr, "%s: %.1f us\n", run.benchmark_name().c_str(),
                   run.GetAdjustedRealTime());
    }
  }

  bool ReportContext(const Context&) override { return true; }

  // The median of the processes' times.
  std::optional<double> time(const std::string& name, int size) const {
    const std::vector<double>* runs = times_of(name, size);
    if (!runs) return std::nullopt;
    return median(*runs);
  }

  // The median of the ratios of the two times, process by process.
  std::optional<double> ratio(const std::string& name, int size, const std::string& other_name,
                              int other_size) const {
    const std::vector<double>* over = times_of(name, size);
    const std::vector<double>* under = times_of(other_name, other_size);
    if (!over || !under || over->size() != under->size()) return std::nullopt;
    std::vector<double> ratios;
    for (std::size_t run = 0; run < over->size(); ++run) {
      ratios.push_back((*over)[run] / (*under)[run]);
    }
    return median(ratios);
  }

  const std::vector<std::string>& errors() const { return errors_; }

  // What a case's own process collected, one line each, for the run's collector to take in.
  std::string told() const {
    std::string lines;
    for (const auto& [name, sizes] : times_) {
      for (const auto& [size, runs] : sizes) {
        for (const double time : runs)
          lines += formatted("time\t%s\t%d\t%.17g\n", name, size, time);
      }
    }
    for (const std::string& error : errors_) lines += formatted("error\t%s\n", error);
    return lines;
  }

  void hear(std::istream& from) {
    for (std::string line; std::getline(from, line);) {
      std::istringstream fields{line};
      std::string kind;
      std::getline(fields, kind, '\t');
      if (kind == "error") {
        std::string error;
        std::getline(fields, error);
        errors_.push_back(error);
        continue;
      }
      std::string name;
      std::string size;
      std::string value;
      std::getline(fields, name, '\t');
      std::getline(fields, size, '\t');
      std::getline(fields, value);
      times_[name][std::stoi(size)].push_back(std::stod(value));
    }
  }

  void add_error(std::string error) { errors_.push_back(std::move(error)); }

 private:
  const std::vector<double>* times_of(const std::string& name, int size) const {
    const auto sizes = times_.find(name);
    if (sizes == times_.end()) return nullptr;
    const auto runs = sizes->second.find(size);
    if (runs == sizes->second.end() || runs->second.empty()) return nullptr;
    return &runs->second;
  }

  std::map<std::string, std::map<int, std::vector<double>>> times_;
  std::vector<std::string> errors_;
};

double peak_megabytes() {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

struct Peaks {
  double segments = 0;
  double wires = 0;  // beside the segments
};

// Runs `work` in a process of its own, forked from this one as it stands, and gives what it told,
// or nothing when the process did not end well. The models that the work builds go with it.
std::optional<std::string> told_by_own_process(const std::function<std::string()>& work) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) bench::stop("no pipe to hear a process of its own through");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) bench::stop("no process of its own to run in");
  if (child == 0) {
    close(ends[0]);
    const std::string told = work();
    std::size_t written = 0;
    while (written < told.size()) {
      const ssize_t wrote = write(ends[1], told.data() + written, told.size() - written);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) std::_Exit(EXIT_FAILURE);
      written += static_cast<std::size_t>(wrote);
    }
    std::_Exit(close(ends[1]) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(ends[1]);
  std::string heard;
  std::array<char, kPipeChunkBytes> chunk{};
  for (ssize_t got = 0; (got = read(ends[0], chunk.data(), chunk.size())) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    heard.append(chunk.data(), static_cast<std::size_t>(got));
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) return std::nullopt;
  return heard;
}

// First, while nothing else is loaded: the memory that a large model takes, and then with wires
// and their navigators. In a process of its own, since the heap that those models leave behind,
// scattered, would slow the cases down that come after.
Peaks measure_peaks(int segments, int wires) {
  const std::optional<std::string> told = told_by_own_process([&] {
    Peaks peaks;
    bench::begin_case("the memory of a large model");
    bench::use_model("plant", segments, bench::build_plant);
    peaks.segments = peak_megabytes();
    bench::end_case();
    bench::begin_case("the memory of wires with their navigators open");
    bench::open_navigators_on_wires(wires);
    peaks.wires = peak_megabytes();
    bench::close_navigators_on_wires();
    bench::end_case();
    return formatted("%.17g %.17g", peaks.segments, peaks.wires);
  });
  Peaks peaks;
  std::istringstream heard{told.value_or("")};
  if (!(heard >> peaks.segments >> peaks.wires)) bench::stop("the memory could not be measured");
  return peaks;
}

// Interleaving the runs, unless the caller says otherwise.
void interleave_unless_told(std::vector<char*>& arguments) {
  const bool told = std::ranges::any_of(arguments, [](const char* argument) {
    return std::string_view{argument}.starts_with("--benchmark_enable_random_interleaving");
  });
  static std::string interleaved{kInterleaved};
  if (!told) arguments.insert(std::next(arguments.begin()), interleaved.data());
}

// Each run of a case starts as the first did, and leaves nothing behind for the next. A process
// runs each size once: what varies between runs is the process, so the repetitions are processes.
// Each process warms its runs up before it times them, as the repetitions after the first in one
// process were warm: the first steps on a model that has just been built pay for what its building
// left to be done later, such as filing the last changes in the store's indexes.
void register_runs(const std::string& name, const std::function<void(benchmark::State&)>& run,
                   const std::vector<int>& sizes, double warm_up_seconds) {
  const auto alone = [name, run](benchmark::State& state) {
    bench::begin_case(formatted("%s/%d", name, state.range(0)));
    run(state);
    bench::end_case();
  };
  for (const int size : sizes) {
    benchmark::RegisterBenchmark(name.c_str(), alone)
        ->Arg(size)
        ->Repetitions(1)
        ->Unit(benchmark::kMicrosecond)
        ->MinWarmUpTime(warm_up_seconds)
        ->MinTime(kMinimumSeconds);
  }
}

bool take_tiny(std::vector<char*>& arguments) {
  const auto tiny = std::find(arguments.begin(), arguments.end(), std::string_view{"--tiny"});
  if (tiny == arguments.end()) return false;
  arguments.erase(tiny);
  return true;
}

// The sizes of a case; a tiny run takes a hundredth, but enough to be a model.
struct Sizes {
  Sizes(const bench::Case& each, bool tiny)
      : small{tiny ? std::max(each.small / kTinyScale, kTinyLeast) : each.small},
        large{tiny ? std::max(each.large / kTinyScale, 2 * small) : each.large} {}
  int small;
  int large;
};

// Whether --benchmark_filter takes the case or its floor, as it would pick among their runs.
bool is_chosen(const bench::Case& each) {
  std::string filter = benchmark::GetBenchmarkFilter();
  if (filter.empty() || filter == "all") return true;
  const bool negative = filter.front() == '-';
  if (negative) filter.erase(0, 1);
  std::regex chosen;
  try {
    chosen.assign(filter);
  } catch (const std::regex_error&) {
    bench::stop("--benchmark_filter is no regular expression: " + filter);
  }
  const bool matched = std::regex_search(each.name, chosen) ||
                       (each.floor && std::regex_search(each.name + kFloorSuffix, chosen));
  return matched != negative;
}

// A case runs its sizes and its floor, interleaved, in a process of its own, which starts from the
// session as the benchmark began it and ends with the case's models: a case never runs beside the
// models of all the cases before it, which a session of one user would not hold open at once.
void run_alone(const bench::Case& each, const Sizes& sizes, int round, double warm_up_seconds,
               RunCollector& collector) {
  const std::optional<std::string> told = told_by_own_process([&] {
    RunCollector own;
    if (each.smaller_first) {
      register_runs(each.name, each.run, {sizes.small}, warm_up_seconds);
      benchmark::RunSpecifiedBenchmarks(&own);
      benchmark::ClearRegisteredBenchmarks();
      register_runs(each.name, each.run, {sizes.large}, warm_up_seconds);
    } else {
      register_runs(each.name, each.run, {sizes.small, sizes.large}, warm_up_seconds);
    }
    if (each.floor) {
      register_runs(each.name + kFloorSuffix, each.floor, {sizes.large}, warm_up_seconds);
    }
    benchmark::RunSpecifiedBenchmarks(&own);
    return own.told();
  });
  if (!told) {
    collector.add_error(
        formatted("%s: its process of round %d ended without its times", each.name, round));
    return;
  }
  if (told->empty()) {
    collector.add_error(formatted("%s: its process of round %d told no times", each.name, round));
    return;
  }
  std::istringstream lines{*told};
  collector.hear(lines);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments{argv, argv + argc};
  const bool tiny = take_tiny(arguments);
  const bool judged = !tiny;
  const int memory_model = tiny ? kMemoryModelSegments / kTinyScale : kMemoryModelSegments;

  console::start_host(LUMVAR_LIBRARY, LUMVAR_SITE);
  // As in a session that keeps no journal: nobody reads it here.
  host::set_log_read(host::Log::kJournal, false);
  // The console's audit after each button and gesture is its check, not the user's work: a judged
  // run leaves it out of the timed steps and checks the references as each case ends; a tiny run,
  // as CI plays it, audits every step.
  console::set_audited(tiny);
  // Every file that a case writes goes into one folder of the run's own, which no case leaves.
  bench::perform("scratch-folder");
  // The mechanical application offers Assemble only when the switch is on as it starts.
  bench::perform("setting switch.assemble-command on");
  bench::remember_the_start();

  const int memory_wires = tiny ? kMemoryModelWires / kTinyScale : kMemoryModelWires;
  const auto [megabytes, with_wires] = measure_peaks(memory_model, memory_wires);

  const std::vector<bench::Case> cases = bench::all_cases();
  interleave_unless_told(arguments);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  RunCollector collector;
  // A tiny run only shows that every case still runs: one round is enough.
  const int rounds = tiny ? 1 : kRounds;
  // A tiny run shows only that the cases still work, and so does not warm them up.
  const double warm_up_seconds = tiny ? 0 : kWarmUpSeconds;
  for (int round = 1; round <= rounds; ++round) {
    std::fprintf(stderr, "round %d of %d\n", round, rounds);
    for (const bench::Case& each : cases) {
      if (is_chosen(each)) run_alone(each, Sizes{each, tiny}, round, warm_up_seconds, collector);
    }
  }

  bool over = false;
  int name_width = 0;
  for (const bench::Case& each : cases) {
    name_width = std::max(name_width, static_cast<int>(each.name.size()));
  }
  std::printf("\n%-*s %12s %12s %8s %6s %8s %6s\n", name_width, "case", "small (us)", "large (us)",
              "ratio", "limit", "/ floor", "limit");
  for (const bench::Case& each : cases) {
    const Sizes sizes{each, tiny};
    const auto small = collector.time(each.name, sizes.small);
    const auto large = collector.time(each.name, sizes.large);
    const auto ratio = collector.ratio(each.name, sizes.large, each.name, sizes.small);
    if (!small || !large || !ratio) continue;
    const bool is_over = judged && *ratio > each.limit;
    const auto to_floor =
        collector.ratio(each.name, sizes.large, each.name + kFloorSuffix, sizes.large);
    const bool floor_over = judged && to_floor && *to_floor > kFloorLimit;
    over = over || is_over || floor_over;
    std::printf("%-*s %12.1f %12.1f %8.2f %6g", name_width, each.name.c_str(), *small, *large,
                *ratio, each.limit);
    if (to_floor) std::printf(" %8.2f %6g", *to_floor, kFloorLimit);
    std::printf("%s%s\n", is_over ? "  OVER" : "", floor_over ? "  OVER THE FLOOR" : "");
  }
  for (const bench::Case& each : cases) {
    const Sizes sizes{each, tiny};
    const auto large = collector.time(each.name, sizes.large);
    if (each.large_limit_us <= 0 || !large) continue;
    const bool slow = judged && *large > each.large_limit_us;
    over = over || slow;
    std::printf("%s, at %d: %.1f us (limit %g)%s\n", each.name.c_str(), sizes.large, *large,
                each.large_limit_us, slow ? "  OVER" : "");
  }
  const bool too_big = judged && megabytes > kMemoryLimitMegabytes;
  std::printf("peak memory with %d segments and their stock: %.0f MB (limit %g)%s\n", memory_model,
              megabytes, kMemoryLimitMegabytes, too_big ? "  OVER" : "");
  const bool wires_too_big = judged && with_wires > kWiresMemoryLimitMegabytes;
  std::printf("and %d wires with both navigators open: %.0f MB (limit %g)%s\n", memory_wires,
              with_wires, kWiresMemoryLimitMegabytes, wires_too_big ? "  OVER" : "");
  if (!judged) std::printf("(a tiny run: the ratios are not judged)\n");
  for (const std::string& error : collector.errors()) std::printf("error: %s\n", error.c_str());
  return over || too_big || wires_too_big || !collector.errors().empty() ? EXIT_FAILURE
                                                                         : EXIT_SUCCESS;
}
