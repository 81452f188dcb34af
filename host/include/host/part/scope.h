// Scopes: how much of the displayed assembly an operation may reach.
#pragma once

enum class Scope {
  kWorkPart = 1,  // the work part's own objects, and its components as wholes
  kAnyInAssembly = 3,
  kWorkPartAndBelow = 4,  // also what is inside its components
};
