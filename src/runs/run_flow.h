// The flow direction of a run: showing it, reversing it, and assigning it by subroute.
#pragma once

#include "host/system/tag.h"

/// The run that the next flow command acts on; the null tag for none.
void UI_ROUTE_set_flow_run(Tag run);
Tag UI_ROUTE_ask_flow_run();
/// Draws a temporary cone head on each segment of the run, pointing along its flow.
void route_show_run_flow();
/// Reverses the flow of the whole run.
void route_reverse_run_flow();
/// The "Assign Flow Direction" dialog over arrows drawn on the run's segments. It forgets the run
/// when it closes.
void route_assign_flow_direction();
