// lumvar-bench: times what a user does, through the real buttons and dialogs, on models of two
// sizes, and checks that the cost grows no faster than each case allows. The time of a case is
// the median of its repetitions; building its model is not timed.
//
//   lumvar-bench [--tiny] [google benchmark flags]
//
// --tiny runs every case on models a hundred times smaller, to show that the cases still work; the
// ratios are then printed but not judged.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cases.h"
#include "console/session.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"

namespace {

constexpr int kMemoryModelSegments = 100'000;
constexpr double kMemoryLimitMegabytes = 300;
constexpr int kRepetitions = 5;
constexpr double kMinimumSeconds = 0.1;
constexpr int kTinyScale = 100;
constexpr int kTinyLeast = 4;

// Collects the median of each case at each size.
class MedianCollector : public benchmark::BenchmarkReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) errors_.push_back(run.benchmark_name() + ": " + run.error_message);
      if (run.aggregate_name != "median") continue;
      medians_[run.run_name.function_name][std::stoi(run.run_name.args)] =
          run.GetAdjustedRealTime();
      std::fprintf(stderr, "%s: %.1f us\n", run.benchmark_name().c_str(),
                   run.GetAdjustedRealTime());
    }
  }

  bool ReportContext(const Context&) override { return true; }

  std::optional<double> median(const std::string& name, int size) const {
    const auto times = medians_.find(name);
    if (times == medians_.end() || !times->second.contains(size)) return std::nullopt;
    return times->second.at(size);
  }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::map<std::string, std::map<int, double>> medians_;
  std::vector<std::string> errors_;
};

double peak_megabytes() {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments{argv, argv + argc};
  const bool tiny = take_tiny(arguments);
  const bool judged = !tiny;
  const int memory_model = tiny ? kMemoryModelSegments / kTinyScale : kMemoryModelSegments;

  console::start_host(LUMVAR_LIBRARY, LUMVAR_SITE);

  // First, while nothing else is loaded: the memory that a large model takes.
  bench::use_model("plant", memory_model, bench::build_plant);
  const double megabytes = peak_megabytes();

  const std::vector<bench::Case> cases = bench::all_cases();
  for (const bench::Case& each : cases) {
    const Sizes sizes{each, tiny};
    benchmark::RegisterBenchmark(each.name.c_str(), each.run)
        ->Arg(sizes.small)
        ->Arg(sizes.large)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(kMinimumSeconds);
  }
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  MedianCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);

  bool over = false;
  int name_width = 0;
  for (const bench::Case& each : cases) {
    name_width = std::max(name_width, static_cast<int>(each.name.size()));
  }
  std::printf("\n%-*s %12s %12s %8s %6s\n", name_width, "case", "small (us)", "large (us)", "ratio",
              "limit");
  for (const bench::Case& each : cases) {
    const Sizes sizes{each, tiny};
    const auto small = collector.median(each.name, sizes.small);
    const auto large = collector.median(each.name, sizes.large);
    if (!small || !large) continue;
    const double ratio = *large / *small;
    const bool is_over = judged && ratio > each.limit;
    over = over || is_over;
    std::printf("%-*s %12.1f %12.1f %8.2f %6g%s\n", name_width, each.name.c_str(), *small, *large,
                ratio, each.limit, is_over ? "  OVER" : "");
  }
  const bool too_big = judged && megabytes > kMemoryLimitMegabytes;
  std::printf("peak memory with %d segments and their stock: %.0f MB (limit %g)%s\n", memory_model,
              megabytes, kMemoryLimitMegabytes, too_big ? "  OVER" : "");
  if (!judged) std::printf("(a tiny run: the ratios are not judged)\n");
  for (const std::string& error : collector.errors()) std::printf("error: %s\n", error.c_str());
  return over || too_big || !collector.errors().empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
