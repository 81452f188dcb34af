// The selection scope: how much of the displayed assembly the cursor can reach.
#pragma once

#include "host/system/guard.h"

enum class Scope {
  kWorkPart = 1,  // the work part's own objects, and its components as wholes
  kAnyInAssembly = 3,
  kWorkPartAndBelow = 4,  // also what is inside its components
};

/// Makes `scope` the default scope while it lives. Without any, the scope is the whole assembly.
class [[nodiscard]] SelectionScope : Guard {
 public:
  explicit SelectionScope(Scope scope);
  ~SelectionScope();
};
