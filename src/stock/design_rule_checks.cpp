// The user's side of the design rules: when a check runs, how its outcome is reported, and the
// browser of violations. The rules themselves belong to the routing model.
#include "stock/design_rule_checks.h"

#include "framework/services/companions.h"
#include "framework/services/undo_marks.h"
#include "host/journal/design_rules.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/design_rules.h"
#include "host/siblings/mechanical_services.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/system/runtime_environment.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "lumvar/checks.h"

namespace {

namespace ObjectLog = KXS::Routing::DesignRuleConcurrentObjectManager;
namespace Rules = KXS::Routing::DesignRuleManager;
using KXS::Error::Severe;
using KXS::JAM::Autotest;

// Runs the design rule checks on the work part, reports their outcome and shows the violations.
// The concurrent check runs after a command, provided that the command left something to check;
// the interactive one runs on request, and browsing shows violations that are already stored. Both
// checks run under a hidden undo mark, where a standard exception becomes an error code in the
// result, so that reporting deals with results alone. Checks and browsing first see whether
// checking is switched off. The browser stays closed during automated tests.
constexpr char kBrowserCommand[] = "KXS::RoutingUI::DesignRuleViolationUI";
constexpr char kInteractiveTitle[] = "Interactive Design Rule";

// Tells the user when it is.
bool is_checking_disabled() {
  static const KXS::System::EnvironmentVariable skip{"KXII_ROUTE_SKIP_DESIGN_RULE_CHECKING"};
  if (skip.IsEnabled()) mtStatusAreaImmediate("Checking: Disabled");
  return skip.IsEnabled();
}

// A command that deletes has no objects left to log.
bool is_anything_to_check(JA_ROUTE_CM_design_rule_reason reason) {
  const bool deleted = reason == kReasonDeletePath || reason == kReasonRemovePart;
  return deleted ? ObjectLog::IsPartModified() : ObjectLog::CountLoggedObjects() > 0;
}

// A check that raises is undone, and its mark stays.
template <class Check>
DesignRuleCheckResult run_under_mark(std::string_view mark_name, Check check) {
  const auto session = journaled<VQOpen::Session>();
  const MarkId mark = session.SetUndoMark(MarkVisibility::kHidden, mark_name);
  try {
    DesignRuleCheckResult result = check();
    session.DeleteUndoMark(mark);
    return result;
  } catch (const std::exception& error) {
    const ErrorCode code = Severe::Convert(error).askCode();
    UI_ROUTE_undo_to_mark(mark);
    return {.error = code};
  }
}

DesignRuleCheckResult check_work_part(DesignRuleCheckMode mode,
                                      JA_ROUTE_CM_design_rule_reason reason) {
  return journaled<VQOpen::Routing::RouteManager>().RunDesignRuleCheck(CONTEXT_ask_work_part(),
                                                                       mode, reason);
}

DesignRuleCheckResult check_whole_work_part() {
  const Tag part = CONTEXT_ask_work_part();
  if (RTENV_is_next_gen_assemblies_routing_enabled() && !PART_ask_transient_mod(part)) {
    PART_set_transient_mod(part);
  }
  DesignRuleCheckResult result =
      check_work_part(DesignRuleCheckMode::kInteractive, kReasonInteractiveCheck);
  if (PART_ask_transient_mod(part)) PART_clear_transient_mod(part);
  return result;
}

// Does nothing for kOk, so a caller may pass on whatever code it has.
void UI_ROUTE_report_design_rule_error(ErrorCode code) {
  constexpr char kMessage[] = "Error encountered during design rule check";
  if (code == ErrorCode::kOk) return;
  mtErrorDialog("Design Rules Error", {kMessage, ERROR_decode(code), ERROR_ask_last_error()});
  mtStatusAreaImmediate(kMessage);
}

// Unblanking comes first, so that overridden violations are shown when the browser starts with
// them.
void open_browser(const Tags& violations) {
  UI_ROUTE_blank_violations(violations, BlankOption::kUnblank);
  UIFW_create_command(kBrowserCommand, {}, violations);
}

// Overridden violations are shown only while the browser is open.
void browse(const Tags& violations, std::string_view help_context) {
  if (Autotest::IsEnabled()) return;
  const HelpContext help{help_context};
  tidy_afterwards([&violations] { open_browser(violations); },
                  [&violations] { UI_ROUTE_blank_violations(violations, BlankOption::kBlank); });
}

void report_concurrent_result(const DesignRuleCheckResult& result) {
  mtStatusAreaImmediate("Done Checking");
  // The error has to be tested before the list: the result of a check that raised carries no
  // violations either, and would be reported as none found.
  if (result.error != ErrorCode::kOk) {
    mtStatusAreaImmediate("Done Checking: Errors Occurred");
    UI_ROUTE_report_design_rule_error(result.error);
  } else if (result.violations.empty()) {
    mtStatusAreaImmediate("Done Checking: No violations were found");
  } else if (!Autotest::IsEnabled()) {
    const HelpContext help{"route_design_rules"};
    open_browser(result.violations);
  }
}

void report_no_violations() {
  using KXS::System::L10N::Localize;
  constexpr char kContext[] = "ui_route::UI_ROUTE_check_interactive";
  // Localized on the first call and kept from then on, like the message below.
  static const KXS::UString title =
      Localize("InterActiveDesignRuleViolationMessageTitle", kInteractiveTitle, kContext);
  static const KXS::UString message =
      Localize("ViolationMessageForNillViolation", "No violations were found", kContext);
  mtInformationDialog(title, message);
}

// The work part and, when it is a subset, the parts of its routing members.
Tags UI_ROUTE_ask_design_rule_parts(Tag work_part) {
  Tags parts{work_part};
  // The subset lookup below applies to subsets alone; for any other part the work part is the
  // whole answer.
  if (!KXS::PART_part::IsSubset(work_part)) return parts;

  const Tag subset = KXS::Assy::Subset::SubsetInstance::GetSubsetInstanceFromSubsetOccPart(
      PART_ask_occ_part_of_part(work_part));
  const auto& services = sibling<KXS::Routing::Mechanical::ServiceFactory>();
  for (const Tag member : services.GetSubsetService().GetMembers(subset)) {
    // Members that are not routing design elements are passed over, and so is one whose occurrence
    // leads to no part, so that no null tag gets into the answer.
    if (!services.GetDesignElementService().IsRoutingDesignElement(member)) continue;
    if (const Tag part = OCC_ask_part_of_part_occ_tol(member)) parts.push_back(part);
  }
  return parts;
}

}  // namespace

void UI_ROUTE_check_concurrent(JA_ROUTE_CM_design_rule_reason reason) {
  // The log is emptied although no check ran; objects left in it would count as something to check
  // at a later call.
  if (is_checking_disabled()) return ObjectLog::ClearLoggedObjects();
  if (!is_anything_to_check(reason)) return;

  mtStatusAreaImmediate("Checking");
  report_concurrent_result(run_under_mark("Routing: Run Concurrent Check", [reason] {
    return check_work_part(DesignRuleCheckMode::kConcurrent, reason);
  }));
  // Reached after a failed check too, since run_under_mark turns a standard exception into a
  // result instead of letting it through.
  journaled<VQOpen::Routing::DesignRuleManager>().ClearConcurrentObjects();
}

void UI_ROUTE_check_interactive() {
  if (is_checking_disabled()) return ObjectLog::ClearLoggedObjects();
  // Done before the mark is set, so that undoing a failed check does not undo this as well.
  Rules::CleanupDesignRules(CONTEXT_ask_work_part());

  mtStatusAreaImmediate("Running Design Rule Checks");
  const DesignRuleCheckResult result =
      run_under_mark("Routing: Run Interactive Check", check_whole_work_part);
  // A failed check ends here; further on, its empty list would be announced as no violations.
  if (result.error != ErrorCode::kOk) return UI_ROUTE_report_design_rule_error(result.error);

  mtStatusAreaImmediate("Done Checking");
  if (result.violations.empty()) return report_no_violations();
  browse(result.violations, "route_interactive_check");
}

void route_browse_violations() {
  if (is_checking_disabled()) return;
  const AppView* view = ROUTE_ask_current_app_view();
  // A missing view is an error and raises, while a view without design rules ends the command
  // without a message.
  if (!view) ERROR_raise(ErrorCode::kRouteNoApplicationView, "No current Application View");
  if (!ROUTE_ask_app_view_design_rules(view)) return;

  const Tag work_part = CONTEXT_ask_work_part();
  Rules::CleanupDesignRules(work_part);
  Tags violations;
  // No check runs here: the list is put together from what the parts have stored, the work part
  // first. Two violations there and three in a member give the browser five.
  for (const Tag part : UI_ROUTE_ask_design_rule_parts(work_part)) {
    const Tags stored = Rules::GetDesignRuleViolationsInPart(part);
    violations.insert(violations.end(), stored.begin(), stored.end());
  }

  if (violations.empty()) {
    mtInformationDialog(kInteractiveTitle, "No Violations to Display");
  } else {
    browse(violations, "route_browse_violations");
  }
}

// Changes an object only if it is a violation, has associated objects and is overridden. Others
// are passed over without an error, so a mixed list may be given, and violations that are not
// overridden stay as they are under both options.
void UI_ROUTE_blank_violations(std::span<const Tag> objects, BlankOption option) {
  using namespace KXS::Routing::DesignRuleViolation;
  // An enum can hold a number that names neither option, and the comparison in the loop would take
  // it for a blank. Tested before the first object is changed.
  if (option != BlankOption::kUnblank && option != BlankOption::kBlank) {
    ERROR_raise(ErrorCode::kRouteInternal, formatted("Unknown blank option: %d", option));
  }
  for (const Tag object : objects) {
    if (!IsViolation(object) || GetAssociatedObjects(object).empty() || !IsOverridden(object)) {
      continue;
    }
    journaled<VQOpen::Routing::DesignRuleViolation>().SetShown(object,
                                                               option == BlankOption::kUnblank);
  }
}

void UI_RULE_list_violation_summary(int count, const Tag* violations, int option) {
  // A null pointer or a count of zero or less gives an empty span; a count of -1 cast directly
  // would become a huge size. A count of 3 with a pointer covers three tags.
  const std::size_t size = violations && count > 0 ? static_cast<std::size_t>(count) : 0;
  KXS::Routing::INFO_rule_violation_summary({violations, size}, option);
}
