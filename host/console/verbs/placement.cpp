// Verbs that seat components in stock, and that build and list what holds a component.
#include "host/routing/placement.h"
#include "console/fixtures.h"
#include "console/verbs.h"
#include "host/part/occurrences.h"
#include "host/routing/mates.h"
#include "routing/model/part_manager.h"
#include "routing/placement/attached_routing.h"
#include "routing/placement/constraint.h"
#include "routing/placement/mate.h"

namespace console {
namespace {

using Kind = host::ComponentAttachment::Kind;

// The keywords that attach takes as its KIND. read_keyword walks this map for its error text, and
// std::map keeps its keys sorted, so the words are listed alphabetically, built-in-path first and
// stock-offset-ports last.
const std::map<std::string, Kind> kAttachments{{"placed-part-data", Kind::kPlacedPartData},
                                               {"built-in-path", Kind::kBuiltInPathUpdater},
                                               {"stock-offset-ports", Kind::kStockOffsetPorts},
                                               {"flex-points", Kind::kFlexFeature}};

// Looks up the next word in a table of spellings and returns a copy of its value. A word that the
// table lacks is a Mistake whose text names the keywords the table holds, so a new entry shows up
// there by itself.
template <class Table>
auto read_keyword(Words& words, const Table& table) {
  const auto entry = table.find(words.text());
  if (entry != table.end()) return entry->second;
  std::string known;
  // Each word brings its own leading space, which is why the message ends without one: "expected
  // one of built-in-path flex-points" and so on.
  for (const auto& [word, value] : table) known += " " + word;
  throw host::Mistake{"expected one of" + known};
}

void mate(Words& words) {
  const Tag child = words.object();
  const Tag parent = words.object();
  // The angle is asked of the two ports as they lie before the mate exists. Arguments are
  // evaluated before the outer call, so "clocked" has been read by the time name_if_asked looks
  // for "as NICKNAME".
  words.name_if_asked(ROUTE_port_mate_create_mc(
      child, parent, ROUTE_ask_rot_angle_between_ports(child, parent), words.accept("clocked")));
}

void constrain(Words& words) {
  const ConstraintType type = read_keyword(words, host::constraint_spellings());
  const Tags objects = words.objects();
  if (objects.empty()) throw host::Mistake{"expected an object"};
  host::constrain(type, objects);
}

void attach(Words& words) {
  const Kind kind = read_keyword(words, kAttachments);
  const Tag component = words.object();
  // The part manager is ensured in the part that holds the new attachment, which is read back from
  // the returned tag, and so only after the attachment has been made.
  host::ensure_part_manager(
      om::read(host::attach_to_component(component, kind, words.objects())).part());
}

void twist(Words& words) {
  const Tag curve = words.object();
  // Braced initializers are evaluated from left to right, so the degrees are read before the
  // length. Plain function arguments would not promise that order.
  host::TwistData data{.degrees = words.real(), .length = words.real()};
  if (data.length <= 0.0) throw host::Mistake{"the length must be above 0"};
  // The options are asked for in this order, so in the command "offset" has to come before
  // "backward". Without "backward" the twist runs forward.
  if (words.accept("offset")) data.offset = words.real();
  data.forward = !words.accept("backward");
  host::twist_curve(curve, data);
}

template <class T>
void list(Words& words) {
  const Tag part = words.accept("of") ? words.object() : work_part();
  std::vector<std::string> lines;
  for (const Tag object : om::objects_in<T>(part)) {
    lines.push_back(om::read(object).describe());
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"set-in-stock", "COMPONENT", "cut the paths at a component's ports, and connect it",
     [](Words& words) { ROUTE_set_part_in_stock(words.object()); }},
    {"mate", "CHILD_PORT PARENT_PORT [clocked] [as NICKNAME]", "lock a component to a port", mate},
    {"constrain", "TYPE OBJECT...", "make a solver constraint, such as fix, touch or spline-data",
     constrain},
    {"attach", "KIND COMPONENT [OBJECT...]",
     "give a component what another product would, such as placed-part-data or flex-points",
     attach},
    {"twist", "CURVE DEGREES LENGTH [offset LENGTH] [backward]",
     "twist the formboard ribbon of a curve evenly over a length", twist},
    {"show mates", "[of PART]", "list the work part's port mates", list<host::PortMate>},
    {"show constraints", "[of PART]", "list the work part's solver constraints",
     list<host::Constraint>},
};

}  // namespace
}  // namespace console
