// Verbs that tell what the graphics window would show.
#include "console/verbs.h"
#include "display/screen.h"
#include "host/display/redraw.h"
#include "host/system/objects.h"

namespace console {
namespace {

// Labels come in the order of `objects`, and an empty list prints "none", so a script sees a line
// in either case.
void print_labels(const Tags& objects) {
  std::vector<std::string> lines;
  for (const Tag object : objects) lines.push_back(om::label(object));
  print_all(lines);
}

// The verbs for redrawn objects and repaints use take functions, so asking changes what the next
// question finds. Look once before the step under test to drop what came earlier, and once after
// it.
const Verb kVerbs[] = {
    {"show highlighted", "", "list the highlighted objects",
     [](Words&) { print_labels(host::highlighted_objects()); }},
    {"show temporary", "", "list the texts, arrows and markers that are drawn over the model",
     [](Words&) { print_all(host::temporary_drawings()); }},
    {"show redrawn", "", "list the objects that were drawn anew since the last look",
     [](Words&) { print_labels(host::take_redrawn_objects()); }},
    {"show repaints", "", "tell how often the window was repainted since the last look",
     [](Words&) { host::notice(std::to_string(host::take_repaint_count())); }},
    {"refresh", "", "repaint the window, which wipes what is drawn over the model",
     [](Words&) { DSS_REFRSH_refresh_display(); }},
};

}  // namespace
}  // namespace console
