// Debug tracing and its flags are settings: "debug-tracing", and "debug-flags" with the names of
// the flags that are set, separated by blanks.
#include "host/system/debug.h"

#include <sstream>
#include <string>

#include "system/settings.h"

namespace {

host::Setting<bool> tracing{"debug-tracing", false};
host::Setting<std::string> flags{"debug-flags", ""};

}  // namespace

bool DEBUG_ask_flag(std::string_view name) {
  if (!tracing.value) return false;
  std::istringstream names{flags.value};
  for (std::string flag; names >> flag;) {
    if (flag == name) return true;
  }
  return false;
}
