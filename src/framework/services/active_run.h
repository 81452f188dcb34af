// The run along which the user routes: the work part's active run, in the applications that have
// runs.
#pragma once

#include "host/system/tag.h"

/// True in the mechanical and the logical application, which route along runs.
bool is_in_run_application();

/// The work part's active run; the null tag when it has none, and outside those applications.
Tag active_run_in_work_part();
