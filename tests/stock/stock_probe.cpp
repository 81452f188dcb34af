// Verbs for the functions of this folder that only commands of other folders, or none, call.
#include "console/verbs.h"
#include "host/part/context.h"
#include "host/routing/design_rules.h"
#include "host/system/text.h"
#include "lumvar/checks.h"
#include "routing/site/part_library.h"
#include "stock/bill_of_materials.h"
#include "stock/characteristics/characteristic_search.h"
#include "stock/characteristics/edit_characteristics.h"

namespace {

using console::Words;

void search(Words& words) {
  // The words are read in a fixed order, kind, optional "like" entry, then objects, and all before
  // the audited run, which works on finished values.
  const LibraryKind kind{words.integer()};
  // Without "like" the search starts from an empty preset.
  const CharxMap preset =
      words.accept("like") ? *host::find_library_entry(words.text()) : CharxMap{};
  const Tags objects = words.objects();
  console::run_audited([&] {
    // The result starts with a marker entry, so the notice shows whether the command replaced the
    // map, added to it or left it alone, for instance after a cancel.
    CharxMap result{{"STALE", 1}};
    const Response response = UI_ROUTE_characteristic_search(kind, objects, preset, result);
    host::notice(formatted("response %d, %s", response, ROUTE_SetStringDataFromPart(result)));
  });
}

// An empty object list is passed on as it is, since the objects are optional for this verb.
void edit(Words& words) {
  const Tags objects = words.objects();
  console::run_audited([&] {
    // Serves as a marker too: if "stale" is still there in the notice, the command did not set the
    // level.
    std::string level = "stale";
    const Response response = UI_ROUTE_edit_characteristics(objects, level);
    host::notice(formatted("response %d, level %s", response, host::in_quotes(level)));
  });
}

// Calls the summary directly, without the audited run that the other verbs here use.
void summarize_violations(Words& words) {
  using KXS::Routing::DesignRuleManager::GetDesignRuleViolationsInPart;
  const Tags violations = GetDesignRuleViolationsInPart(CONTEXT_ask_work_part());
  // The list goes over as a count and a bare pointer, so the local vector has to live until the
  // call returns.
  UI_RULE_list_violation_summary(std::ssize(violations), violations.data(), words.integer());
}

const console::Verb kVerbs[] = {
    {"characteristic-search", "KIND [like PART_NUMBER] [OBJECT...]", "run Characteristic Search",
     search},
    {"edit-characteristics", "[OBJECT...]", "run Edit Characteristics", edit},
    {"check-concurrent", "REASON", "run the concurrent design-rule check",
     [](Words& words) {
       // The number typed becomes the enumeration value here, and the lambda below only borrows it
       // while the check runs.
       const JA_ROUTE_CM_design_rule_reason reason{words.integer()};
       console::run_audited([&] { UI_ROUTE_check_concurrent(reason); });
     }},
    {"violation-summary", "OPTION", "list the work part's violations", summarize_violations},
    {"create-bom", "", "make a bill of materials without the button's test",
     [](Words&) { console::run_audited(UI_ROUTE_BOM_create); }},
};

}  // namespace
