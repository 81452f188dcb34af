// The cases of the benchmark: what a user does, on which model, at which two sizes, and how much
// more the larger may cost.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Case {
  std::string name;
  int small;
  int large;
  double limit;  // on the ratio of the larger's time to the smaller's
  std::function<void(benchmark::State&)> run;
};

std::vector<Case> all_cases();

}  // namespace bench
