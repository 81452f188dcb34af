// The cases of the benchmark: what a user does, on which model, at which two sizes, and how much
// more the larger may cost.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "models.h"
#include "player.h"

namespace bench {

struct Case {
  std::string name;
  int small;
  int large;
  double limit;  // on the ratio of the larger's time to the smaller's
  std::function<void(benchmark::State&)> run;
  // The least work on the large model that gives the same answer through the host's own
  // operations; none for a case on one object.
  std::function<void(benchmark::State&)> floor = {};
  // Where what counts is the cost of each step: at most this many microseconds for the larger.
  double large_limit_us = 0;
  // Where the sizes stand for what the session has done before, which only adds up: the smaller
  // runs before the larger in each of the case's processes, never after it.
  bool smaller_first = false;
};

// A case's timed work on a model of the benchmark's size.
using Body = std::function<void(benchmark::State&, int size)>;

// Runs `body` on the model of the benchmark's size, shown in `application`.
std::function<void(benchmark::State&)> timed(const std::string& model, const Builder& build,
                                             Body body,
                                             const std::string& application = "mechanical");
// Repeats the steps as the timed work.
Body each_time(std::function<std::vector<Step>(int)> steps);
// As each_time, and each time takes back what the steps leave in the model, to a mark set before
// them, so that each time starts from the same model: for steps whose own undo takes back only
// part of what they did.
Body each_time_undone(std::function<std::vector<Step>(int)> steps);
// As each_time, and each time drops the undo marks that the steps leave and keeps their changes:
// for steps whose commands each leave a mark of their own, which nothing of theirs takes back.
Body each_time_unmarked(std::function<std::vector<Step>(int)> steps);

std::vector<Case> all_cases();
// Those of the logical application and of logical associations.
std::vector<Case> piping_cases();
// Those of the electrical application's navigators and harness operations.
std::vector<Case> enav_cases();
// Those of the electrical connection and component commands.
std::vector<Case> connection_cases();
// Those of the run navigator.
std::vector<Case> run_cases();
// Those of the route lists' reports and filter files.
std::vector<Case> rlist_report_cases();
// Those of the route lists' file exchange.
std::vector<Case> rlist_exchange_cases();
// Those of runs assembled from sub-assemblies and of their parts' discrepancies.
std::vector<Case> run_assembly_cases();
// Those of the mechanical application's shell and shared services.
std::vector<Case> shell_cases();
// Those of stock, characteristics and checks.
std::vector<Case> stock_cases();
// Those of replacing parts and stock and of qualifying a part.
std::vector<Case> part_cases();
// Those of creating and editing paths.
std::vector<Case> path_cases();
// Those of Characteristic Search.
std::vector<Case> search_cases();

}  // namespace bench
