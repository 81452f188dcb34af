// Place Flow Arrow, and the two questions that Assign Flow Direction asks of it.
#pragma once

#include "host/routing/runs.h"
#include "host/system/tag.h"

void route_place_flow_arrows();

// The null tag for the null tag. An occurrence gives its prototype when that lies in the work part,
// else the null tag; any other object is answered as it is.
Tag rt_flow_arrow_ask_prototype_in_work_part(Tag object);
// The flow setting of a subroute; unassigned for the null tag too.
SubrouteFlow rt_flow_arrow_ask_subroute_field(Tag subroute);
