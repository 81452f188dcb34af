// Verbs that show what a part is qualified with.
#include "routing/model/qualification.h"

#include "console/fixtures.h"
#include "host/geometry/expressions.h"
#include "host/geometry/scalars.h"
#include "host/routing/port_properties.h"
#include "host/system/text.h"
#include "routing/model/control_point.h"
#include "routing/model/part_descriptor.h"
#include "routing/model/part_manager.h"
#include "routing/model/port.h"
#include "routing/model/stock.h"

namespace console {
namespace {

// Indexed like the numbers of PortProperties, so the order here must match theirs, and there must
// be a name for each of the kPortNumberCount values that show_port walks.
constexpr const char* kNumberNames[] = {"clocking angle", "engagement", "extension",
                                        "back extension", "cutback length"};
// Indexed by the integer value of PortFlow. A value added to that enumeration needs its word at
// the same place here, or show_port reads past the end.
constexpr const char* kFlowNames[] = {"either", "in", "out", "none"};

// Says only what differs from a plain port.
void show_port(Words& words) {
  // The properties, the associativity and the fields shown below all come from the port that
  // read_prototype gives, by its own tag, and not from the tag that was typed.
  const auto& port = host::read_prototype<host::Port>(words.object());
  const PortProperties properties = ROUTE_ask_port_properties(port.tag());
  host::notice(port.describe() + (SO_is_so(port.tag()) ? ", associative" : ""));
  if (!is_zero(port.rotation)) host::notice("rotation " + host::text_of(port.rotation));
  for (int i = 0; i < kPortNumberCount; ++i) {
    const auto [value, scalar] = properties.numbers[i];
    const Tag expression = SCALAR_ask_exp(scalar);
    // A number is left out only if it is zero and no expression drives it. An extension of 0 that
    // comes from an expression still gets its line, since the expression is news even when the
    // value is not.
    if (value == 0.0 && expression == kNullTag) continue;
    host::notice(formatted("%s %s%s", kNumberNames[i], host::text_of(value),
                           expression ? " from " + EXP_ask_exp_string(expression) : ""));
  }
  if (port.flow != PortFlow::kEither) {
    host::notice(formatted("flow %s", kFlowNames[static_cast<int>(port.flow)]));
  }
  if (!port.allows_multiple_connections) host::notice("one connection only");
}

// Lists several classes in one go. The braced list is filled from left to right, so the output is
// grouped by class in the order of the template arguments: show qualification gives the anchors
// first and the designated csys last. print_all is called once, with the lines of all groups
// together.
template <class... Classes>
void list_in_work_part(Words&) {
  std::vector<std::string> lines;
  for (const Tags& objects : {om::objects_in<Classes>(work_part())...}) {
    for (const Tag object : objects) lines.push_back(om::read(object).describe());
  }
  print_all(lines);
}

void add_terminal_names(Words& words) {
  const auto port = om::edit<host::Port>(words.object());
  // The rest of the command is taken as names, so this verb can have no option after them. The
  // names join those that the port already has.
  port->virtual_terminals.insert(words.rest());
}

void show_part_type(Words&) {
  // A part without a part manager gives null here, which is an ordinary answer and is reported as
  // "no routing part" rather than as a mistake.
  const auto* manager = om::find<host::PartManager>(KXS::Routing::GetPartManager(work_part()));
  host::notice(manager ? host::word_for(host::part_type_spellings(), manager->type)
                       : "no routing part");
}

void show_stock_data(Words&) {
  std::vector<std::string> lines;
  for (const Tag tag : om::objects_in<host::StockData>(work_part())) {
    // Read as host::StockData, unlike the untyped read in list_in_work_part, because the counts
    // need the fields of that class.
    const auto& data = om::read<host::StockData>(tag);
    lines.push_back(formatted("%s, cross sections: %d, anchors: %d", data.describe(),
                              data.cross_sections.size(), data.anchors.size()));
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"terminals", "MULTI_PORT NAME...", "give a multi-port terminals that have no port yet",
     add_terminal_names},
    {"show part-type", "", "tell the work part's routing type", show_part_type},
    {"show stock-data", "", "list the work part's stock data", show_stock_data},
    {"show descriptors", "", "list the work part's descriptors",
     list_in_work_part<host::Descriptor>},
    {"show port", "PORT", "describe a port with its values", show_port},
    {"show qualification", "",
     "list the work part's anchors, built-in paths, cross sections and designated csys",
     list_in_work_part<host::Anchor, host::BuiltInPath, host::CrossSection, host::CsysDesignation>},
};

}  // namespace
}  // namespace console
