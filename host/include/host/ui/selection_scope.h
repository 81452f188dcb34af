// The selection scope: how much of the displayed assembly the cursor can reach.
#pragma once

#include "host/part/scope.h"
#include "host/system/guard.h"

/// Makes `scope` the default scope while it lives. Without any, the scope is the whole assembly.
class [[nodiscard]] SelectionScope : Guard {
 public:
  explicit SelectionScope(Scope scope);
  ~SelectionScope();
};
