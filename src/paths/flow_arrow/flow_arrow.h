// Place Flow Arrow, and the two questions that Assign Flow Direction asks of it.
#pragma once

#include "host/routing/runs.h"
#include "host/system/tag.h"

void route_place_flow_arrows();

// The null tag for the null tag. An occurrence gives its prototype when that lies in the work part,
// else the null tag; any other object is answered as it is.
Tag rt_flow_arrow_ask_prototype_in_work_part(Tag object);
// What a subroute's flow allows: none (for the null tag too), a flow that another product set and
// that must stay as it is, or an assigned flow.
enum SubrouteFlowField : int { kNoFlowField = 0, kFixedFlowField = 1, kAssignedFlowField = 2 };
int rt_flow_arrow_ask_subroute_field(Tag subroute);
