// Verbs that make logical associations directly, as the routing model's own commands do, and list
// them.
#include "host/routing/logical_associations.h"

#include "console/fixtures.h"
#include "host/part/attributes.h"

namespace console {
namespace {

// association NAME CONTROL [unrouted] [all-stocks] [inactive] [disabled] [TARGET...]
void make_association(Words& words) {
  const std::string name = words.text();
  const Tag control = words.object();
  const bool unrouted = words.accept("unrouted");
  const bool all_stocks = words.accept("all-stocks");
  const bool inactive = words.accept("inactive");
  const bool disabled = words.accept("disabled");
  Tags targets;
  while (!words.empty() && words.peek() != "as") targets.push_back(words.object());
  const Tag association =
      ROUTE_create_logical_association(work_part(), name, control, targets, all_stocks);
  if (unrouted) {
    ROUTE_logical_condition_set_routed(ROUTE_logical_association_ask_condition(association), false);
  }
  if (inactive) ROUTE_logical_association_set_state(association, 0);
  if (disabled) ROUTE_logical_association_set_enabled(association, false);
  words.name_if_asked(association);
}

std::string describe_action(Tag action) {
  if (ROUTE_logical_action_ask_kind(action) == LogicalActionKind::kAllStocks) {
    return "all stocks of " +
           om::label(ROUTE_logical_association_all_stocks_action_ask_segment(action));
  }
  return "targets " + host::labels_of(ROUTE_logical_action_ask_targets(action));
}

std::string describe_association(Tag association) {
  const Tag condition = ROUTE_logical_association_ask_condition(association);
  std::string line = ROUTE_logical_association_ask_name(association) + ": " +
                     (ROUTE_logical_condition_ask_routed(condition) ? "routed " : "unrouted ") +
                     om::label(ROUTE_logical_condition_ask_control(condition));
  line += ROUTE_logical_association_ask_state(association) == 1 ? ", active" : ", inactive";
  if (!ROUTE_logical_association_ask_enabled(association)) line += ", disabled";
  for (const Tag action : ROUTE_logical_association_ask_actions(association)) {
    line += "; " + describe_action(action);
  }
  return line;
}

void show_associations(Words& words) {
  std::vector<std::string> lines;
  for (const Tag association : ROUTE_ask_logical_associations(work_part())) {
    lines.push_back(describe_association(association));
  }
  print_matching(lines, words);
}

const Verb kVerbs[] = {
    {"association",
     "NAME CONTROL [unrouted] [all-stocks] [inactive] [disabled] [TARGET...] [as NICKNAME]",
     "make a logical association that hides its targets while its control is routed, or not",
     fixture(make_association)},
    {"show associations", "[TEXT...]", "list the work part's logical associations",
     show_associations},
};

}  // namespace
}  // namespace console
