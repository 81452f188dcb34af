// Convert Splines as the electrical application will run it, which has no button here yet.
#include "console/verbs.h"
#include "paths/convert_splines.h"

namespace {

const console::Verb kVerb{"convert-splines", "", "run Convert Splines", [](console::Words&) {
                            console::run_audited(UI_ROUTE_convert_splines_command);
                          }};

}  // namespace
