// Runs the route lists' reports and helpers on objects named in the scenario, as the commands
// that call them hand them over.
#include "console/fixtures.h"
#include "host/system/text.h"
#include "host/ui/selection_list.h"
#include "rlist/reports.h"
#include "rlist/rlist_helpers.h"

namespace {

using console::Words;

// "other" lets a scenario give the reports a list type that is neither connections nor components.
constexpr host::Spelling<int> kLists[] = {{1, "connections"}, {2, "components"}, {3, "other"}};

// Takes the next word, so callers must use it before words.objects() reads the devices.
int list_type(Words& words) { return console::expect<int>(words, kLists); }

// Indexed by the number of the entry's kind, so the order must follow the enumerators from 0. A
// kind added there needs a name here, or the index runs past the end.
constexpr const char* kKindNames[] = {"other", "multi-port string", "terminal"};

void show_component_ports(Words& words) {
  const Tag object = words.object();
  // The names are printed as they come back, without sorting, because their order is part of what
  // is shown.
  for (const ComponentPortEntry& entry : UI_RLIST_ask_component_ports(object)) {
    host::notice(formatted("%s (%s)", entry.name, kKindNames[static_cast<int>(entry.kind)]));
  }
}

// One list for the life of the console, as a command keeps its own.
SEL_list_s& kept_list() {
  // Made at the first call and kept until the program ends, so each sync-selection starts from the
  // members that the one before it left.
  static SEL_list_s list;
  return list;
}

void sync_selection(Words& words) {
  const Tags objects = words.objects();
  // Because the list is kept, a second call with other objects tests removal as well as adding:
  // after "A B", the objects "B C" must leave B and C.
  UI_RLIST_sync_selection_list(kept_list(), objects);
  std::vector<std::string> names;
  // The names come from the list and not from the words, so the line shows what the call did to
  // it.
  for (const Tag member : kept_list().tags()) names.push_back(om::label(member));
  host::notice("list: " + joined(names, " "));
}

const console::Verb kVerbs[] = {
    {"list-report", "connections|components|other DEVICE...",
     "write the list report of the devices",
     [](Words& words) {
       // The list word is read first and the devices after it, both ahead of the audited call.
       const int list = list_type(words);
       const Tags devices = words.objects();
       console::run_audited([&] { UI_RLIST_list_report(list, devices); });
     }},
    {"status-report", "connections|components|other DEVICE...",
     "write the status report of the devices",
     [](Words& words) {
       const int list = list_type(words);
       const Tags devices = words.objects();
       console::run_audited([&] { UI_RLIST_status_report(list, devices); });
     }},
    {"port-report", "CONNECTOR...", "write the port report of the connectors",
     [](Words& words) {
       const Tags connectors = words.objects();
       console::run_audited([&] { UI_RLIST_port_report(connectors); });
     }},
    {"show component-ports", "OBJECT", "list a component's port names in their order",
     show_component_ports},
    {"sync-selection", "OBJECT...", "make a kept selection list hold exactly these objects",
     sync_selection},
};

}  // namespace
