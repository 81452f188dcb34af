// Decides whether the parts of the session are in a state that allows a routing operation.
#pragma once

#include <cstdint>

#include "host/system/error_codes.h"
#include "host/system/tag.h"

namespace KXS::Routing {

class OperationValidator {
 public:
  // The bits of a check mask. Every mask also asks for a work part.
  enum Check : std::uint64_t {
    kWorkPartIsRoot = 1,
    kNotMinimallyLoaded = 2,
    kNotFamilyTemplate = 4,
    kNotWorkset = 8,
  };

  static const OperationValidator& GetValidator();

  // The error code of the first check that fails.
  ErrorCode ValidateChecks(Tag root_part, Tag work_part, std::uint64_t mask) const;
};

}  // namespace KXS::Routing
