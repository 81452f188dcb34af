// Asks the routing model's validator whether an operation may run, and shows its refusal.
#include "framework/services/validation.h"

#include "host/part/context.h"
#include "host/routing/operation_validator.h"
#include "host/routing/quorex_bundles.h"
#include "host/system/errors.h"
#include "host/system/runtime_environment.h"
#include "host/ui/messages.h"

namespace {

// Runs a validator and turns its verdict into yes or no, showing a dialog titled for the command
// on refusal. The button functions narrow down to UI_ROUTE_validate_operation, adding the button's
// label as title and a check mask, and it passes the active root and work parts on. Both
// validators end in passes, so a caller that gets false need not show the error again.
bool passes(const KXS::UString& title, ErrorCode verdict) {
  if (verdict != ErrorCode::kOk) mtErrorDialog(title, ERROR_decode(verdict));
  return verdict == ErrorCode::kOk;
}

}  // namespace

bool UI_ROUTE_validate_operation(const KXS::UString& title, CheckMask mask) {
  namespace Context = KXS::Part::Context;
  const ErrorCode verdict{KXS::Routing::OperationValidator::GetValidator().ValidateChecks(
      Context::GetActiveRootPart(), Context::GetActiveWorkPart(),
      static_cast<std::uint64_t>(mask))};
  return passes(title, verdict);
}

bool UI_ROUTE_validate_button_operation(const Button& button, CheckMask mask) {
  return UI_ROUTE_validate_operation(UI_ROUTE_ask_button_label(button), mask);
}

bool UI_ROUTE_validate_button(const Button& button) {
  return UI_ROUTE_validate_button_operation(button, CheckMask::kDefault);
}

bool UI_ROUTE_check_quorex_bundle_stocks(const KXS::UString& title) {
  using KXS::Routing::Electrical::QuorexBundleDataManager;
  return passes(title, QuorexBundleDataManager::ValidateOperationForQuorexBundleStocks());
}

// Where 5hx routing is enabled the subset checks replace the default ones, so the mask is chosen
// at each call.
bool validate_button_in_any_model(const Button& button) {
  return UI_ROUTE_validate_button_operation(
      button, RTENV_is_5hx_routing_enabled() ? CheckMask::kSubset : CheckMask::kDefault);
}
