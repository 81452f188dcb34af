// Runs the command of the button Owning Runs.
#include "console/verbs.h"
#include "stock/information.h"

namespace {

const console::Verb kOwningRuns{"list-owning-runs", "", "list the runs of the preselected object",
                                [](console::Words&) { list_owning_runs_of_preselection(); }};

}  // namespace
