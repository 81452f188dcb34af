#include "host/system/help.h"

#include "host/system/errors.h"
#include "system/help.h"
#include "system/observation.h"

namespace {

std::vector<std::string> contexts;
const host::Balance balance{"help contexts", [] { return static_cast<int>(contexts.size()); }};

}  // namespace

void HELP_push_context(std::string_view name) { contexts.emplace_back(name); }

void HELP_pop_context() {
  if (contexts.empty()) return ERROR_assertion_failed("There is no help context to pop");
  contexts.pop_back();
}

// The help browser is another program: the stand-in records the page it is asked for.
void HELP_context_cb() { host::record(contexts.empty() ? "help" : "help on " + contexts.back()); }

const std::vector<std::string>& host::help_contexts() { return contexts; }
