// Verbs for the design-rule check and its violations.
#include "routing/site/design_rules.h"

#include "console/verbs.h"
#include "host/part/context.h"
#include "host/system/text.h"

namespace console {
namespace {

namespace Log = KXS::Routing::DesignRuleConcurrentObjectManager;

void log_objects(Words& words) {
  // "part" is recognised as the first word only, and it may stand alone, since the list of objects
  // may be empty. The part is marked before the objects are read, so a wrong object name still
  // leaves it marked.
  if (words.accept("part")) Log::SetPartModified(true);
  // All remaining words are turned into objects before the loop starts, so one wrong name means
  // that none is logged.
  for (const Tag object : words.objects()) Log::LogObject(object);
}

void show_log(Words&) {
  host::notice(formatted("%d logged%s", Log::CountLoggedObjects(),
                         Log::IsPartModified() ? ", part modified" : ""));
}

void override_violations(Words& words) {
  // The mark sits on the violation and not on the object, so a violation that refers to two
  // objects is overridden for both. An object without violations changes nothing.
  for (const Tag violation : om::referrers<host::Violation>(words.object())) {
    om::edit<host::Violation>(violation)->overridden = true;
  }
}

void show_violations(Words&) {
  std::vector<std::string> lines;
  for (const Tag violation : om::objects_in<host::Violation>(CONTEXT_ask_work_part())) {
    lines.push_back(om::read(violation).describe());
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"log-for-check", "[part] [OBJECT...]",
     "log objects, or the part as modified, for the concurrent design-rule check", log_objects},
    {"show check-log", "", "count what is logged for the concurrent design-rule check", show_log},
    {"override", "OBJECT", "accept the design-rule violations of an object", override_violations},
    {"show violations", "", "list the work part's design-rule violations", show_violations},
};

}  // namespace
}  // namespace console
