// A component that takes another's place keeps that place in the runs.
#pragma once

#include "host/part/assembly.h"
#include "host/system/objects.h"

namespace host {

// What a handover changed, to be told of once the old component is gone.
struct RunHandover {
  Tags runs;
  Tags stubs;
};

// Points the run items of `old_component` at `added`, while both exist: a member stays a member
// at its place in the run's list, and a From or To item on one of the old component's ports
// moves to the new one's port of the same name, else to its port at the same place. An item on a
// port that the new component lacks goes with the old component. A stub item assigned the old
// component is assigned the new one.
RunHandover hand_over_run_items(Tag old_component, Tag added);

// Substitutes `part` for the component as the assemblies do, handing its run items over to the
// new component. Answers the new component.
Tag substitute_component_in_runs(Tag component, Tag part, const ComponentSettings& settings,
                                 RunHandover& handover);

// Tells of each run that is still there as edited, and refreshes each stub's row.
void tell_of(const RunHandover& handover);

}  // namespace host
