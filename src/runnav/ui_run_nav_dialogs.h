// The run navigator's dialogs, and the selection of rows that other commands ask for.
#pragma once

#include "host/system/tag.h"

namespace KXS {
class RUN_NAV_nav;
}

enum class RunNavFindMode { kFindItem = 0, kFindRun = 1 };

enum class RunNavPropertiesPage { kGeneral = 0, kColumns = 1 };

/// The navigator's properties, open on the page: its columns, their order and attribute columns.
void RUN_NAV_properties_dialog(RunNavPropertiesPage first_page);
/// Finds rows by a search text or by an object picked in the graphics window.
void RUN_NAV_find_dialog(RunNavFindMode mode);
/// Selects the run's row and its routing's row, all rows made first.
void RUN_NAV_select_run_and_routing_nodes(Tag run, bool select);
/// Selects the object's row when it has exactly one.
void RUN_NAV_select_object_node(const KXS::RUN_NAV_nav& navigator, Tag object, bool select);
