// Deferred logging: the host may put off logging changed objects for update.
#pragma once

namespace KXS::Part {

struct DeferredObjectLoggingController {
  /// While true, every changed object is logged at once.
  static bool m_loggingDeferredOjectsDisabled;
};

}  // namespace KXS::Part
