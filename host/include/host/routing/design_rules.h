// Design rules: the application view names them, the route manager's check runs them, and their
// violations are objects of the part.
#pragma once

#include <span>

#include "host/routing/application_view.h"
#include "host/routing/design_rule_reason.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

enum class DesignRuleCheckMode {
  kConcurrent = 0,   // the logged objects
  kInteractive = 1,  // the whole part
};

struct DesignRuleCheckResult {
  ErrorCode error = ErrorCode::kOk;
  Tags violations;
};

// Whether the view names any design rule.
bool ROUTE_ask_app_view_design_rules(const AppView* view);

namespace KXS::Routing {

// What commands have changed since the last concurrent check.
namespace DesignRuleConcurrentObjectManager {
void LogObject(Tag object);
int CountLoggedObjects();
void SetPartModified(bool modified);
bool IsPartModified();
void ClearLoggedObjects();
}  // namespace DesignRuleConcurrentObjectManager

namespace DesignRuleManager {
// Deletes the violations whose objects are gone or whose rule the view no longer names.
void CleanupDesignRules(Tag part);
Tags GetDesignRuleViolationsInPart(Tag part);
void ListDesignRules(Tag part);
}  // namespace DesignRuleManager

namespace DesignRuleViolation {
bool IsViolation(Tag object);
// Whether the user has accepted it.
bool IsOverridden(Tag violation);
Tags GetAssociatedObjects(Tag violation);
}  // namespace DesignRuleViolation

// Writes one line for each violation to the listing window; any option but 0 adds its details.
void INFO_rule_violation_summary(std::span<const Tag> violations, int option);

}  // namespace KXS::Routing
