/*
 * Passes design rule calls on to the concurrent object manager and to violation objects, noting
 * each call before it takes effect.
 */
#include "host/journal/design_rules.h"

#include "journal/call_text.h"
#include "routing/site/design_rules.h"

namespace VQOpen::Routing {

void DesignRuleManager::LogObject(Tag object) const {
  note(host::journal_call("LogObject", object));
  KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(object);
}

void DesignRuleManager::ClearConcurrentObjects() const {
  note(host::journal_call("ClearConcurrentObjects"));
  KXS::Routing::DesignRuleConcurrentObjectManager::ClearLoggedObjects();
  // Emptying the log alone would leave the part marked as modified, so the flag is reset with it.
  KXS::Routing::DesignRuleConcurrentObjectManager::SetPartModified(false);
}

void DesignRuleViolation::SetShown(Tag violation, bool shown) const {
  note(host::journal_call("SetShown", violation, shown));
  om::edit<host::Violation>(violation)->shown = shown;
}

}  // namespace VQOpen::Routing
