// The floors of the cases of stock, characteristics and checks.
#pragma once

#include "floors.h"

namespace bench {

// Bend Report in the FIF format: the tube's bends numbered on the screen and its highlight, and the
// file's lines: the radii, a line of dimensions and one of attributes for each point.
Work fif_lines(int bends);
// Specify Stock on opening: the stock of the selected segments grouped by its data, each group
// named by its part number, the names sorted.
Work stock_entries_named(int segments);
// Stock Length choosing all stock: all segments and stock selected and highlighted, the groups and
// their names, each stock's body highlighted, and the definitions of all groups kept.
Work all_stock_chosen(int segments);
// The interactive check: the host's check of the whole work part, under a mark of its own.
Work whole_part_checked(int segments);
// Routing Preferences with Display Ports turned over: the distinct routing levels of the stock and
// components, sorted, the preference written, the ports drawn anew and the update.
Work levels_listed_and_ports_drawn(int objects);
// Edit Characteristics: the characteristics common to all the parts, then each part's values and
// level written, the parts logged, lifted from stock and set again, and connections rebuilt.
Work parts_on_a_new_level(int parts);
// Designate Delimiters: the run's ports read, a row for each part that has a delimiter, the first
// part's ports below it, the first outlet made a delimiter with its partner and that undone, and
// the parts' rows made again.
Work delimited_rows_assigned(int fittings);
// Generate Spool IDs on the run `run`_N: its spools asked of the host, and each stock and part of
// each spool given the spool's identifier, undone.
std::function<Work(int)> spool_ids_written(const std::string& run);
// Resolve Duplicates with every set deleted: each set's segments highlighted while the dialog is
// open, and all of them put into the caller's set.
Work every_set_to_delete(int sets);

}  // namespace bench
