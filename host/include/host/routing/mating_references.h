// Whether what a mating condition refers to is in the session.
#pragma once

#include <array>
#include <vector>

#include "host/system/tag.h"

enum class ReferenceState { kLoaded = 0, kUnloaded = 2 };

struct AssemblyMatingCondition {
  enum class Kind { kSolved = 0, kFixed = 10 };  // a fixed one needs nothing that it refers to

  bool suppressed = false;
  Kind kind = Kind::kSolved;
  std::vector<std::array<ReferenceState, 2>> constraints;  // the two sides of each
};

// Without constraints for the null tag.
AssemblyMatingCondition ASSY_ask_assy_mc_of_occ_mc(Tag mate);
// Loads the parts that the mate refers to.
void OCC_load_condition_ref_path(Tag mate);
