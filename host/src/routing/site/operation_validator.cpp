// The checks behind each bit of the validator's mask.
#include "host/routing/operation_validator.h"

#include "host/part/part.h"

namespace KXS::Routing {

// One shared validator without changing state tests a work part against the conditions that the
// mask selects. The first failure decides the error code, so the order of the tests matters when
// several fail.
const OperationValidator& OperationValidator::GetValidator() {
  static const OperationValidator validator;
  return validator;
}

ErrorCode OperationValidator::ValidateChecks(Tag root_part, Tag work_part,
                                             std::uint64_t mask) const {
  using enum ErrorCode;
  // Tested whatever the mask, even 0, since the later checks ask about this part.
  if (work_part == kNullTag) return kRouteNoWorkPart;
  if ((mask & kWorkPartIsRoot) && work_part != root_part) return kRouteWorkPartNotDisplayed;
  // The comparison also catches load states ordered below the minimal one.
  if ((mask & kNotMinimallyLoaded) && PART_ask_load_state(work_part) <= LoadState::kMinimal) {
    return kRouteDataNotLoaded;
  }
  if ((mask & kNotFamilyTemplate) && PART_is_family_template(work_part)) {
    return kRouteWorkPartIsTemplate;
  }
  if ((mask & kNotWorkset) && PART_part::IsWorkset(work_part)) return kRouteWorkPartIsWorkset;
  return kOk;
}

}  // namespace KXS::Routing
