// Place Flow Arrow as the logical application will run it, which has no button here yet, and the
// question that Assign Flow Direction will ask of it.
#include "console/verbs.h"
#include "host/system/objects.h"
#include "paths/flow_arrow/flow_arrow.h"

namespace {

void show_prototype(console::Words& words) {
  const Tag prototype = rt_flow_arrow_ask_prototype_in_work_part(words.object());
  host::notice(prototype ? om::label(prototype) : "none");
}

const console::Verb kVerbs[] = {
    {"place-flow-arrows", "", "run Place Flow Arrow",
     [](console::Words&) { console::run_audited(route_place_flow_arrows); }},
    {"flow-arrow-prototype", "OBJECT", "tell which object of the work part an arrow would go on",
     show_prototype},
};

}  // namespace
