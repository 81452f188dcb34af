// Each case of the benchmark stands on its own, whatever ran before it. A model is its part with
// the nicknames and the settings that its build gave; a case starts from the settings, the
// application views' options and the working folder that the benchmark began with, changed only
// as its model's build changed them, and what the case does is undone when it ends.
#pragma once

#include <string>

namespace bench {

// Remembers the session as it is now as the start of every case: call once the host is set up.
void remember_the_start();
// Remembers the current application view's options as they are at the start, the first time that
// it is seen, before a build or a case changes them.
void remember_the_view();

// Keeps what a build gives beside its part: the build runs between the two calls.
void before_building();
void after_building(const std::string& part);
// Puts the settings, the views' options and the working folder back as they were at the start,
// then as the part's build left them, and gives the part's nicknames back to its objects, which
// another model may have taken since; an empty name or a part not built is given the start.
void restore_as_built(const std::string& part);

// A case begins with its name, for the message that ends a run that goes wrong, ...
void begin_case(const std::string& name);
// ... sets a mark once its model is displayed, ...
void mark_the_case();
// ... and ends with that mark undone and the start restored.
void end_case();

// The case running now, or empty.
const std::string& running_case();

}  // namespace bench
