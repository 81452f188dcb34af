// The load state of a mate's two sides.
#include "host/routing/mating_references.h"

#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "routing/placement/mate.h"

namespace {

// Answers, for a stored mate, whether the parts behind its two ports are loaded, and loads those
// parts on request. Both paths go from a port occurrence through its prototype to the part that
// owns it, so the state told is that of the component's own part and not of the assembly that
// holds the mate.
Tag part_of(Tag port) { return PART_ask_part_of_object(OCC_ask_prototype_of_occ(port)); }

ReferenceState state_of(Tag port) {
  const bool is_loaded = PART_ask_load_state(part_of(port)) >= LoadState::kPartial;
  return is_loaded ? ReferenceState::kLoaded : ReferenceState::kUnloaded;
}

}  // namespace

// A tag without a stored mate gives an empty condition with no constraints, while a stored mate
// gives exactly one, with the child's side first.
AssemblyMatingCondition ASSY_ask_assy_mc_of_occ_mc(Tag mate) {
  const auto* stored = om::find<host::PortMate>(mate);
  if (!stored) return {};
  AssemblyMatingCondition condition{.suppressed = stored->suppressed};
  condition.constraints.push_back({state_of(stored->child_port), state_of(stored->parent_port)});
  return condition;
}

// Unlike the query above, this reads the mate without a test, so the tag must be that of a stored
// mate.
void OCC_load_condition_ref_path(Tag mate) {
  const auto& stored = om::read<host::PortMate>(mate);
  for (const Tag port : {stored.child_port, stored.parent_port}) {
    PART_ensure_parts_fully_loaded(part_of(port));
  }
}
