// Create Path as other libraries call it: without the tests of its button.
#include "console/verbs.h"
#include "host/system/objects.h"
#include "lumvar/paths.h"
#include "paths/create_path/create_path.h"

namespace {

void join(console::Words& words) {
  const Tag first = words.object();
  Tag segment = first;
  CP__create_segment_thru_rcps(first, words.empty() ? kNullTag : words.object(), &segment);
  host::notice(segment ? om::label(segment) : "none");
}

const console::Verb kVerbs[] = {
    {"create-path", "", "run Create Path",
     [](console::Words&) { console::run_audited(route_create_path); }},
    {"join", "RCP [RCP]", "find or make the straight segment between control points", join},
};

}  // namespace
