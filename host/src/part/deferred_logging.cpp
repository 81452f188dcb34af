// The stand-in always logs at once. It only sees to it that commands put the switch back.
#include "host/part/deferred_logging.h"

#include "system/observation.h"

using KXS::Part::DeferredObjectLoggingController;

bool DeferredObjectLoggingController::m_loggingDeferredOjectsDisabled = false;

namespace {

const host::Balance balance{
    "deferred logging switched off",
    []() -> int { return DeferredObjectLoggingController::m_loggingDeferredOjectsDisabled; }};

}  // namespace
