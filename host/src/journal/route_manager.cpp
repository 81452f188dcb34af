/*
 * Handles the route manager's part-wide operations: design rule checks, attribute holders, spline
 * conversion, and the part's type and directions. The methods write a journal line and then pass
 * the work to a routing function. Attribute holders are the exception, being stored objects of
 * this file's own type: CreateAttributeHolder makes one, SetOperation names its operation, and
 * GetRoutingAttributeDescriptionDepository reads that name to decide whether it has titles to
 * offer.
 */
#include "host/journal/route_manager.h"

#include "host/routing/application_view.h"
#include "journal/call_text.h"
#include "routing/model/part_manager.h"
#include "routing/model/qualification.h"
#include "routing/site/design_rules.h"
#include "routing/site/preferences.h"

namespace VQOpen::Routing {
namespace {

// Stored in the part like other model objects, so a holder is known to callers by its tag alone.
// The type is private to this file, and other code reaches it through the functions below.
struct HolderObject : om::Stored<HolderObject> {
  std::string operation;
};

// Compared exactly, including case, with the text given to SetOperation.
constexpr std::string_view kPlacePartOperation = "PlacePart";

}  // namespace

void RouteManager::ViewNetlistHistory(Tag part) const {
  note(host::journal_call("ViewNetlistHistory", part));
}

void RouteManager::EraseNetlistHistory(Tag part) const {
  note(host::journal_call("EraseNetlistHistory", part));
}

void RouteManager::AssembleConnections(Tag part) const {
  note(host::journal_call("AssembleConnections", part));
}

void RouteManager::AddObjectsToCheck(const Tags& objects) const {
  note(host::journal_call("AddObjectsToCheck", objects));
  for (const Tag object : objects) {
    // Objects are handed over one at a time and merely logged; this loop does not start a check.
    KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(object);
  }
}

DesignRuleCheckResult RouteManager::RunDesignRuleCheck(
    Tag part, DesignRuleCheckMode mode, JA_ROUTE_CM_design_rule_reason reason) const {
  const bool is_concurrent = mode == DesignRuleCheckMode::kConcurrent;
  note(host::spelt_call("RunDesignRuleCheck", [&] {
    return formatted("RunDesignRuleCheck(%s, %d)", is_concurrent ? "concurrent" : "interactive",
                     reason);
  }));
  // The result depends on the part and the mode. The reason is written to the journal and is not
  // passed on to the check.
  return host::check_design_rules(part, mode);
}

Tag RouteManager::CreateAttributeHolder(Tag part) const {
  note(host::journal_call("CreateAttributeHolder"));
  // A new holder has an empty operation, so it yields no titles until SetOperation has given it
  // one that is recognised.
  return om::create(part, HolderObject{});
}

void AttributeHolder::SetOperation(Tag holder, const std::string& operation) const {
  note(host::journal_call("SetOperation", holder, std::string_view{operation}));
  om::edit<HolderObject>(holder)->operation = operation;
}

SplineConversionReport RouteManager::ConvertSplines(Tag part) const {
  note(host::journal_call("ConvertSplines", part));
  return ROUTE_convert_legacy_splines(part);
}

void RouteManager::SetRoutePartType(Tag part, RoutePartType type) const {
  note(host::spelt_call("SetRoutePartType", [&] {
    // The journal gets the spelling of the type from the shared table rather than its number.
    return formatted("SetRoutePartType(%s)", host::word_for(host::part_type_spellings(), type));
  }));
  host::set_route_part_type(part, type);
}

void RouteManager::SetDesignatedCsys(Tag part, Tag csys) const {
  note(host::journal_call("SetDesignatedCsys", csys));
  host::designate_csys(part, csys);
}

void RouteManager::SetDownDirection(Tag part, Tag direction) const {
  note(host::journal_call("SetDownDirection", direction));
  host::set_down_direction(part, direction);
}

}  // namespace VQOpen::Routing

namespace KXS::Routing::AttributeDepositories {

// Lists the titles that the current application view defines for parts. An empty optional means
// the holder is for another operation, while an empty vector means the operation matches but the
// view defines no titles.
std::optional<std::vector<std::string>> GetRoutingAttributeDescriptionDepository(Tag holder) {
  if (om::read<VQOpen::Routing::HolderObject>(holder).operation !=
      VQOpen::Routing::kPlacePartOperation) {
    return std::nullopt;
  }
  const AppView* view = ROUTE_ask_current_app_view();
  std::vector<std::string> titles;
  // Required titles come before optional ones. The two maps are joined without removing repeats,
  // so a title defined in both appears twice.
  for (const CharxMap& defined :
       {ROUTE_AskAppViewPartRequiredCharx(view), ROUTE_AskAppViewPartOptionalCharx(view)}) {
    for (const auto& [title, value] : defined) titles.push_back(title);
  }
  return titles;
}

}  // namespace KXS::Routing::AttributeDepositories
