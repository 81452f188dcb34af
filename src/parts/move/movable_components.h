// Which components Move Part may move.
#pragma once

#include "host/ui/selection.h"

// The selection filter. It may put a sub-assembly in the place of a component inside it.
bool accept_movable_component(SelectionCandidate& candidate);

// The preselected component, or the null tag; its assembly becomes the work part. Empties the
// preselection, and raises for a component that is not loaded well enough.
Tag take_preselected_component();
