// The log of changed objects, the violations that checks have stored, and their listings.
#include "routing/site/design_rules.h"

#include <algorithm>

#include "host/routing/info_text.h"
#include "host/system/tag_table.h"
#include "routing/site/application_view.h"
#include "system/observation.h"

namespace host {
namespace {

// Each object once, in the order of its first logging: a flat list and its members' table.
Tags logged;
// Holds the same tags as the list above, so that a repeat is found without a walk through it. Both
// must change together: a tag left here after the list was emptied would not be listed again.
TagTable is_logged;
bool part_modified = false;

}  // namespace

const Tags& logged_objects() { return logged; }

std::string Violation::describe() const {
  return formatted("%s: %s is below %s%s%s", rule, text_of(measured), text_of(limit),
                   overridden ? ", overridden" : "", shown ? "" : ", blanked");
}

std::string describe_design_rules(Tag part) {
  // A map by rule name, so that a rule without violations reads as 0 below. Violations of a rule
  // that the current view lacks are counted but get no line.
  std::map<std::string, int> violations;
  for (const Tag violation : om::objects_in<Violation>(part)) {
    ++violations[om::read<Violation>(violation).rule];
  }
  std::string text;
  ROUTE_add_info_header(text, "Routing Design Rules");
  for (const DesignRule& rule : current_view().design_rules) {
    text += formatted("%-26s at least %s mm, %s, %d violation(s)\n", rule.name, text_of(rule.limit),
                      rule.concurrent ? "concurrent" : "interactive", violations[rule.name]);
  }
  return text;
}

std::string describe_violations(std::span<const Tag> violations, bool detailed) {
  std::string text;
  for (const Tag tag : violations) {
    // The caller's tags may no longer lead to a violation. Those are passed over, so the text can
    // have fewer entries than the span.
    const Violation* violation = om::find<Violation>(tag);
    if (!violation) continue;
    text += violation->describe() + '\n';
    if (detailed) text += formatted("  on %s\n", labels_of(violation->objects));
  }
  return text;
}

}  // namespace host

bool ROUTE_ask_app_view_design_rules(const AppView* view) {
  return !host::view_or_defaults(view).design_rules.empty();
}

namespace KXS::Routing {

using host::Violation;

void DesignRuleConcurrentObjectManager::LogObject(Tag object) {
  // The insertion succeeds only for a tag that the table lacks, which keeps the list free of
  // repeats: logging A, B, A leaves A, B.
  if (object != kNullTag && host::is_logged.insert(object, 0)) host::logged.push_back(object);
}

int DesignRuleConcurrentObjectManager::CountLoggedObjects() {
  return static_cast<int>(host::logged.size());
}

void DesignRuleConcurrentObjectManager::SetPartModified(bool modified) {
  host::part_modified = modified;
}

bool DesignRuleConcurrentObjectManager::IsPartModified() { return host::part_modified; }

// Empties the log but leaves the part-modified mark as it is; that has its own setter.
void DesignRuleConcurrentObjectManager::ClearLoggedObjects() {
  host::logged.clear();
  host::is_logged.clear();
}

void DesignRuleManager::CleanupDesignRules(Tag part) {
  const auto& rules = host::current_view().design_rules;
  Tags stale = GetDesignRuleViolationsInPart(part);
  // The test picks the violations to keep, and what remains in the list is destroyed. A violation
  // stays if it still has objects and its rule's name is among the current view's rules, so
  // switching to a view without that rule makes it stale.
  std::erase_if(stale, [&](Tag tag) {
    const Violation& violation = om::read<Violation>(tag);
    return !violation.objects.empty() &&
           std::ranges::count(rules, violation.rule, &host::DesignRule::name) > 0;
  });
  om::destroy(stale);
}

Tags DesignRuleManager::GetDesignRuleViolationsInPart(Tag part) {
  return om::objects_in<Violation>(part);
}

bool DesignRuleViolation::IsViolation(Tag object) { return om::is_a<Violation>(object); }

bool DesignRuleViolation::IsOverridden(Tag violation) {
  return om::read<Violation>(violation).overridden;
}

Tags DesignRuleViolation::GetAssociatedObjects(Tag violation) {
  return om::read<Violation>(violation).objects;
}

}  // namespace KXS::Routing
