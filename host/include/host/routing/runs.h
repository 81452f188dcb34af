// Runs: the lines of a plant, each a set of segments and components. A *subroute* is a stretch of
// a run with one direction of flow. Queries accept occurrences of segments too.
#pragma once

#include <optional>
#include <string>

#include "host/system/tag.h"

// Segments and part occurrences, in the order in which they joined the run.
Tags ROUTE_run_ask_member_items(Tag run);
// The reference id that a member has in its run: none until one is given, and it may be empty.
std::optional<std::string> ROUTE_run_ask_item_ref_id(Tag member);
bool ROUTE_run_is_active(Tag run);
void ROUTE_run_set_active(Tag run, bool active);

// What the mechanical application keeps in a part.
struct MechDataRoot {
  Tag active_run = kNullTag;
};
MechDataRoot ROUTE_get_mech_data_root(Tag part);

// Oldest first. For a component too.
Tags ROUTE_ask_segment_runs(Tag segment);
// The first run of a segment, a component or a stock; the null tag when it is in none.
Tag ROUTE_run_return_owning_run(Tag object);

enum class SubrouteFlow { kUnassigned = 0, kForward = 1, kBackward = 2 };

// The null tag when the segment is not in the run.
Tag ROUTE_ask_segment_run_subroute(Tag segment, Tag run);
SubrouteFlow ROUTE_ask_subroute_flow(Tag subroute);
// True when the flow runs from the segment's end to its start.
bool ROUTE_is_segment_flow_dir_reversed(Tag segment, Tag subroute);

namespace KXS::Routing {
std::string GetRunId(Tag run);
// True for the kinds of object that can be in a run: segments, components and stock.
bool IsValidObjectToGetOwningRuns(Tag object);
}  // namespace KXS::Routing
