// Generate Spool IDs, Run Positions and Spool Positions. The run navigator stores a command's
// input, sets its undo mark, and then starts it as a button's action.
#pragma once

#include <span>

#include "host/routing/numbering.h"
#include "host/system/tag.h"

// Writes SPOOL_ID on the stocks and parts of each spool of the run.
void UI_ROUTE_set_spool_ids_run(Tag run);
void UI_ROUTE_generate_spool_ids();

// These two have a plug-in do the numbering.
void UI_ROUTE_set_run_positions_input(UI_ROUTE_position_numbering_fn number,
                                      std::span<const Tag> objects);
void UI_ROUTE_run_positions();

void UI_ROUTE_set_spool_positions_input(UI_ROUTE_position_numbering_fn number,
                                        std::span<const Tag> objects);
void UI_ROUTE_spool_positions();
