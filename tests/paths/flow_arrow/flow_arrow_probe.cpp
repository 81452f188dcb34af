// Place Flow Arrow as the logical application will run it, which has no button here yet.
#include "console/verbs.h"
#include "paths/flow_arrow/flow_arrow.h"

namespace {

const console::Verb kVerb{"place-flow-arrows", "", "run Place Flow Arrow",
                          [](console::Words&) { console::run_audited(route_place_flow_arrows); }};

}  // namespace
