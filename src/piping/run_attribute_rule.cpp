// The rule Inconsistent Run Attributes: the members of a run must agree on the attributes that
// the routing preferences list.
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/runs.h"
#include "piping/conflicts.h"
#include "piping/piping_rules.h"
#include "piping/rule_settings.h"

namespace {

constexpr char kMarkerPrefix[] = "IRA";

struct Inconsistency {
  bool found = false;
  std::string attribute;  // empty for a member without any attribute
};

bool is_comparable(const CharxValue& value) {
  const CharxType type = value.GetType();
  return type == CharxType::kInteger || type == CharxType::kReal || type == CharxType::kString;
}

// One attribute can count twice: when it differs, and when its new value cannot be compared.
Inconsistency check_run(RuleRun& rule, const Tags& members, const std::vector<std::string>& names) {
  CharxMap reference;
  Inconsistency inconsistency;
  for (const Tag member : members) {
    const CharxMap charx = ROUTE_AskAllCharx(member);
    if (charx.empty()) return {.found = true};
    for (const std::string& name : names) {
      const auto own = charx.find(name);
      if (own == charx.end()) continue;
      if (const auto known = reference.find(name); known != reference.end()) {
        const std::optional<bool> equal = PIP_UTL_compare_charx(known->second, own->second);
        if (!equal.value_or(false)) {
          inconsistency = {true, name};
          rule.next_offence();
        }
      }
      if (is_comparable(own->second)) {
        reference.insert_or_assign(name, own->second);
      } else {
        reference.erase(name);
        inconsistency = {true, name};
        rule.next_offence();
      }
      if (inconsistency.found) return inconsistency;
    }
  }
  return inconsistency;
}

void report(RuleRun& rule, Tag run, const Tags& members, const Inconsistency& inconsistency) {
  const std::string id = KXS::Routing::GetRunId(run);
  std::vector<std::string> lines{
      inconsistency.attribute.empty()
          ? formatted("Run \"%s\" has a member without any attribute.", id)
          : formatted("Run \"%s\" has members with different values for the attribute \"%s\".", id,
                      inconsistency.attribute),
      "Check this run and its members in the run navigator."};
  const Vec3 position = members.empty() ? Vec3{} : PIP_UTL_marker_position(members.front());
  PIP_UTL_create_conflict_marker(kMarkerPrefix, position, formatted("%d", rule.offences()),
                                 rule.title(), lines);
  lines.push_back(formatted("(See Run Marking %d)", rule.offences()));
  rule.tell(lines);
}

}  // namespace

void piping_rule_inconsistent_run_attributes() {
  const PipingRuleSettings& settings = piping_rules_load_settings();
  if (!settings.loaded) return;
  if (settings.equal_run_attributes.empty()) {
    DisplayPreferenceNotFoundMessage("PIPING_RULES_EQUAL_RUN_ATTRIBUTES");
    return;
  }
  RuleRun rule{settings.run_attributes_title, RuleRun::Severity::kError};
  for (const Tag run : ROUTE_run_ask_runs_in_part(RM_ask_current_part())) {
    if (rule.stopped()) break;
    const Tags members = piping_runs_member_objects({run}, MemberKinds::kBoth);
    const int offences_before = rule.offences();
    const Inconsistency inconsistency = check_run(rule, members, settings.equal_run_attributes);
    if (!inconsistency.found) continue;
    // A member without any attribute names no attribute, yet counts as an offence.
    if (rule.offences() == offences_before) rule.next_offence();
    report(rule, run, members, inconsistency);
  }
}
