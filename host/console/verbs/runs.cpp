// Verbs that make and change runs and routings directly, as the routing model's own commands do,
// so that the run navigator hears of each change.
#include "host/routing/runs.h"
#include "console/fixtures.h"
#include "routing/model/run.h"
#include "system/observation.h"
#include "system/store.h"

namespace console {
namespace {

// Sound, broken and in error, as the routing model stores them.
constexpr int kRunStatuses = 3;

// A run or a routing where the verb takes one: another kind of object is the verb's mistake.
Tag run_of(Words& words) {
  const Tag run = words.object();
  // The result is dropped on purpose: reading the object as a host::Run is what turns another kind
  // of object away, before any ROUTE_ call gets it.
  om::read<host::Run>(run);
  return run;
}

Tag routing_of(Words& words) {
  const Tag routing = words.object();
  om::read<host::Routing>(routing);
  return routing;
}

void make_routing(Words& words) {
  const std::string name = words.text();
  // The runs are all read and checked before the routing is created, so a wrong word does not
  // leave a half-filled routing in the part. They are then added in the order typed.
  Tags runs;
  while (!words.empty()) runs.push_back(run_of(words));
  const Tag routing = ROUTE_create_routing(work_part(), name);
  host::set_nickname(routing, name);
  for (const Tag run : runs) ROUTE_run_add_run_to_routing(routing, run);
}

void add_run_items(Words& words) {
  const Tag run = run_of(words);
  const RunItemKind kind = expect(words, host::run_item_kind_spellings());
  // The objects are read once, before the first is added, so a name that cannot be found leaves
  // the run's lists as they were.
  for (const Tag item : words.objects()) ROUTE_run_add_item(run, item, kind);
}

void move_run(Words& words) {
  const Tag run = run_of(words);
  if (words.accept("out")) {
    // A run that is in no routing gives null, and taking it out then does nothing and is no
    // mistake.
    if (const Tag routing = ROUTE_ask_run_routing(run)) {
      ROUTE_run_remove_run_from_routing(routing, run);
    }
    return;
  }
  if (!words.accept("into")) throw host::Mistake{"say into which routing, or out"};
  // The routing is read and checked while the arguments are evaluated, so the run is not touched
  // if the word names something else.
  ROUTE_run_add_run_to_routing(routing_of(words), run);
}

void delete_routing(Words& words) {
  const Tag routing = routing_of(words);
  const bool with_runs = words.accept("with-runs");
  // Has to come before the deletion: a misspelled option, such as "with-run", is then caught while
  // the routing still exists.
  words.expect_end();
  with_runs ? ROUTE_delete_routing_and_runs(routing) : ROUTE_delete_routing(routing);
}

// The stub's point is NICKNAME/point, for the verb attribute.
void make_stub(Words& words) {
  const std::string nickname = words.text();
  const std::string reference_id = words.text();
  const Vec3 position = words.accept("at") ? vec3(words) : Vec3{};
  // The last word to be read. "at" and "virtual" are optional, in that order, and without "at" the
  // stub is made at Vec3{}. Nothing is created until all of them have been read.
  const bool is_virtual = words.accept("virtual");
  const Tag stub = ROUTE_create_stub_item(work_part(), reference_id, position);
  // Creation takes only the reference id and the position, so this flag is set afterwards by an
  // edit.
  if (is_virtual) om::edit<host::StubItem>(stub)->is_virtual = true;
  host::set_nickname(stub, nickname);
  // The stub's point is an object of its own and gets its own nickname: for a stub s1 it is
  // s1/point.
  host::set_nickname(ROUTE_stub_item_ask_condemned_point(stub), nickname + "/point");
}

std::string remark_on_routing(const host::Routing& routing) {
  return ": " + host::labels_of(routing.runs);
}

std::string flipped_of(Tag run) {
  Tags flipped;
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    // Both must hold: a member that counts as flipped but is no component is left out of the list.
    if (ROUTE_run_is_component_flipped(run, member) && OCC_is_part_occurrence(member)) {
      flipped.push_back(member);
    }
  }
  // Gives an empty text if no member is flipped, so that describe_run can append the result
  // without a test.
  return flipped.empty() ? "" : ", flipped " + host::labels_of(flipped);
}

// Puts the whole run on one line: its description, then the from items, the members and the to
// items, followed by the flipped components and ", assembled" only where they apply.
std::string describe_run(Tag run) {
  return om::read(run).describe() + ": from " + host::labels_of(ROUTE_run_ask_from_items(run)) +
         ", members " + host::labels_of(ROUTE_run_ask_member_items(run)) + ", to " +
         host::labels_of(ROUTE_run_ask_to_items(run)) + flipped_of(run) +
         (ROUTE_run_is_assemble_run(run) ? ", assembled" : "");
}

const Verb kVerbs[] = {
    {"routing", "NICKNAME [RUN...]", "make a routing of runs", fixture(make_routing)},
    {"run-items", "RUN from|to|member OBJECT...", "add items to one of a run's lists",
     fixture(add_run_items)},
    {"move-run", "RUN into ROUTING | RUN out", "put a run into a routing, or take it out",
     fixture(move_run)},
    {"stub", "NICKNAME REFERENCE_ID [at X Y Z] [virtual]",
     "make a stub item, a placeholder of runs for a part; its point is NICKNAME/point",
     fixture(make_stub)},
    {"run-compare", "RUN BITS [SPECIFICATION]",
     "store what a comparison found on a run: the bits of its status, and a specification",
     fixture([](Words& words) {
       const Tag run = run_of(words);
       // The bits are typed as one whole number: 5 sets the first and the third bit. Converting a
       // negative number wraps it round, so -1 sets all bits.
       const auto bits = static_cast<unsigned>(words.integer());
       ROUTE_run_set_compare_status(run, bits, words.empty() ? "" : words.text());
     })},
    {"run-type", "RUN TYPE", "give a run its type", fixture([](Words& words) {
       const Tag run = run_of(words);
       ROUTE_run_set_run_type(run, words.text());
     })},
    {"fixed-flow", "RUN",
     "say that another product set the flow of the run's subroutes, which the library must leave "
     "as it is",
     fixture([](Words& words) {
       // The mark is kept on each subroute and not on the run, so a run without subroutes is left
       // unchanged.
       for (const Tag subroute : ROUTE_run_ask_subroutes(run_of(words))) {
         om::edit<host::Subroute>(subroute)->fixed = true;
       }
     })},
    {"run-status", "RUN 0|1|2", "store a run's status: sound, broken or in error",
     fixture([](Words& words) {
       const Tag run = run_of(words);
       // Copied before integer() takes the word, so that the message can quote what was typed.
       const std::string word{words.peek()};
       const int status = words.integer();
       // kRunStatuses is a count, so the highest status allowed is one below it: 2 passes and 3 is
       // a mistake. The run is changed only after this test.
       if (status < 0 || status >= kRunStatuses) {
         throw ArgumentMistake{host::in_quotes(word) + " is not 0, 1 or 2"};
       }
       ROUTE_run_set_run_status(run, status);
     })},
    {"delete-run", "RUN", "delete a run",
     fixture([](Words& words) { ROUTE_delete_run(run_of(words)); })},
    {"delete-routing", "ROUTING [with-runs]", "delete a routing, and its runs if asked",
     fixture(delete_routing)},
    {"highlight-rows", "on|off OBJECT...",
     "ask the run navigator to select and highlight the rows of objects, as the routing model "
     "does for other commands",
     [](Words& words) {
       // Read in a statement of its own, since "on" or "off" comes before the objects in the
       // command but after them in the call.
       const bool on = words.on_or_off();
       RUN_NAV_highlight_nodes_and_items_reason().fire(words.objects(), on);
     }},
    {"show routings", "", "list the work part's routings",
     [](Words&) {
       std::vector<std::string> lines;
       // The routings come from the routing model's own query, not from om::objects_in as in the
       // other lists, and are shown in the order it gives.
       for (const Tag routing : ROUTE_ask_routings_in_part(work_part())) {
         const auto& stored = om::read<host::Routing>(routing);
         lines.push_back(stored.describe() + remark_on_routing(stored));
       }
       print_all(lines);
     }},
    {"show run", "RUN", "list a run's From items, members and To items",
     [](Words& words) { print_all({describe_run(words.object())}); }},
};

}  // namespace
}  // namespace console
