// Execute Piping Rules: the user picks one rule, which checks the work part and marks what
// offends it.
#include <functional>

#include "framework/services/undo_marks.h"
#include "host/geometry/update.h"
#include "host/part/cleanup.h"
#include "host/part/entity_types.h"
#include "host/part/part.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "piping/piping_rules.h"
#include "piping/rule_settings.h"

namespace {

// A rule that has no dialog of its own ends the rules dialog as a redisplay would.
template <void (*rule)()>
Response without_dialog() {
  rule();
  return Response::kApply;
}

struct Rule {
  const char* label;
  Response (*run)();
};

const Rule kRules[] = {
    {"Non-Run Stock or Component Parts", piping_runless_rules},
    {"Inconsistent Run Attributes", without_dialog<piping_rule_inconsistent_run_attributes>},
    {"Non-Unique Counter Values", route_piping_counter_check},
    {"Incompatible Connections", without_dialog<piping_rule_incompatible_connections>},
    {"Nominal Size Conflicts", without_dialog<piping_rule_nominal_sizes>},
    {"Incorrect Labels", without_dialog<piping_rule_incorrect_labels>},
    {"Unused Auxiliary Attributes", without_dialog<piping_rule_auxiliary_attributes>},
};

// The rule's index, or nothing when the user cancelled.
std::optional<int> choose_rule() {
  Dialog dialog{.title = "Execute Rules",
                .cue = "Choose the rule to execute",
                .navigation = {.ok = NavState::kAbsent, .back = NavState::kAbsent}};
  for (const Rule& rule : kRules) dialog.items.push_back(item::button(rule.label));
  const int answer = static_cast<int>(mtDialogExtended(dialog));
  if (answer < 0 || answer >= static_cast<int>(std::size(kRules))) return std::nullopt;
  return answer;
}

void piping_rules_option() {
  const MarkId mark = set_visible_undo_mark("Execute Piping Rules");
  {
    const HelpContext help{"piping_rules_option"};
    while (true) {
      const std::optional<int> rule = choose_rule();
      if (!rule) {
        UNDO_KX_delete_mark(mark);
        break;
      }
      if (kRules[*rule].run() != Response::kBack) break;
    }
  }
  mtPromptArea("");
}

}  // namespace

void route_piping_execute_rules() {
  if (!piping_rules_load_settings().loaded) return;
  piping_rules_option();
  PART_cleanup(RM_ask_current_part(), PartCleanupOption::kWithoutUndoMark);
  UPDATE_do_update();
}
