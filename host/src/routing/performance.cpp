// The performance monitor keeps only the scopes that are open, and the time since each began.
#include "host/routing/performance.h"

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace KXS::Routing {
namespace {

int open_scopes = 0;
const host::Balance kBalance{"performance scopes", [] { return open_scopes; }};

}  // namespace

AutoPerformanceMonitor::AutoPerformanceMonitor(PerformanceMarkType type, std::string_view label,
                                               PerformancePrint print)
    : type_{type}, label_{label}, print_{print}, timer_{CLOCK_create_timer()} {
  ++open_scopes;
}

AutoPerformanceMonitor::~AutoPerformanceMonitor() {
  --open_scopes;
  if (print_ == PerformancePrint::kNone) return;
  ERROR_lprintf(formatted("performance %d %s: %.3f s", static_cast<int>(type_), label_.c_str(),
                          CLOCK_read_timer(timer_)));
}

}  // namespace KXS::Routing
