// What Parallel Offset Path makes of the dialog's values: the pattern's positions, the offset
// paths, and the removal of those that the user gives up as duplicates.
#pragma once

#include <vector>

#include "host/routing/offset_paths.h"
#include "lumvar/select_objects.h"
#include "paths/offset_path/offset_values.h"

std::vector<Vec3> pattern_positions(const PatternValues& values, const PatternAxes& axes,
                                    const PathStart& start);

struct OffsetRequest {
  KXS::Routing::PathDef path;  // from the end where the pattern starts
  PatternValues pattern;
  OffsetSettings settings;
  PatternAxes axes_at_open;
  Vec3 axis_end_point;
  bool check_duplicates = true;
};

// Sets the undo mark of one creation; a refusal is fatal.
void set_offset_mark(const KXS::Routing::PathDef& path);

// Makes the pattern, and adds each path that keeps all its segments, with them, to `created`.
void create_offset_paths(const OffsetRequest& request, const ROUTE_sel_opt_s& options,
                         Tags& created);

// For the design-rule check and the routing callbacks, once the command ends.
void log_created_objects(const Tags& created);
