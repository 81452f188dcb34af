// The rule Non-Run Stock or Component Parts: components that are neither a member nor an end of
// any run, and stocks that are no member, each marked and told in turn.
#include <unordered_set>

#include "host/part/entity_types.h"
#include "host/routing/runs.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "piping/conflicts.h"
#include "piping/piping_rules.h"
#include "piping/rule_settings.h"

namespace {

constexpr char kMarkerPrefix[] = "RLO";

struct Examined {
  bool components = false;
  bool stocks = false;
};

// Marks one object outside every run and tells the user of it.
void report(RuleRun& rule, Tag object, const char* what, const char* see) {
  const int number = rule.next_offence();
  std::vector<std::string> lines{what};
  PIP_UTL_create_conflict_marker(kMarkerPrefix, PIP_UTL_marker_position(object),
                                 formatted("%d", number), rule.title(), lines);
  lines.push_back(formatted(see, number));
  rule.tell(lines);
}

Response piping_rule_runless_objects(const Examined& examined) {
  RuleRun rule{piping_rules_load_settings().runless_title, RuleRun::Severity::kWarning};
  const Tag part = RM_ask_current_part();
  const Tags runs = ROUTE_run_ask_runs_in_part(part);
  const MemberKinds kinds = examined.components && examined.stocks ? MemberKinds::kBoth
                            : examined.components                  ? MemberKinds::kComponents
                                                                   : MemberKinds::kStocks;
  const Tags members = piping_runs_member_objects(runs, kinds);
  std::unordered_set<Tag> in_runs(members.begin(), members.end());
  if (examined.components) {
    for (const Tag end : piping_runs_end_parts(runs)) in_runs.insert(end);
    for (const Tag component : ES_cycle_entities_by_type(part, EntityType::kComponent)) {
      if (rule.stopped()) break;
      if (in_runs.contains(component)) continue;
      report(rule, component, "The component is not a member or the From/To part of a run",
             "(See component marking %d)");
    }
  }
  if (examined.stocks) {
    for (const Tag stock : ES_cycle_entities_by_type(part, EntityType::kStock)) {
      if (rule.stopped()) break;
      if (in_runs.contains(stock)) continue;
      report(rule, stock, "The stock is not a member of a run", "(See stock marking %d)");
    }
  }
  return response_of(static_cast<int>(rule.answer()));
}

}  // namespace

Response piping_runless_rules() {
  const HelpContext help{"piping_runless_rules"};
  Examined examined;
  Dialog dialog{.title = "Non-Run Objects",
                .cue = "Choose objects to evaluate if they are part of a Run",
                .items = {item::toggle("Components", examined.components),
                          item::toggle("Stocks", examined.stocks)}};
  const Response answer = mtDialogExtended(dialog);
  if (answer != Response::kOk) return answer;
  if (!examined.components && !examined.stocks) return response_of(0);
  return piping_rule_runless_objects(examined);
}
