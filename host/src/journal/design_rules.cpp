#include "host/journal/design_rules.h"

#include "host/system/text.h"
#include "routing/site/design_rules.h"

namespace VQOpen::Routing {

void DesignRuleManager::LogObject(Tag object) const {
  note(formatted("LogObject(%s)", om::label(object)));
  KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(object);
}

void DesignRuleManager::ClearConcurrentObjects() const {
  note("ClearConcurrentObjects()");
  KXS::Routing::DesignRuleConcurrentObjectManager::ClearLoggedObjects();
  KXS::Routing::DesignRuleConcurrentObjectManager::SetPartModified(false);
}

void DesignRuleViolation::SetShown(Tag violation, bool shown) const {
  note(formatted("SetShown(%s, %s)", om::label(violation), shown ? "true" : "false"));
  om::edit<host::Violation>(violation)->shown = shown;
}

}  // namespace VQOpen::Routing
