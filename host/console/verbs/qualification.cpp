// Verbs that show what a part is qualified with.
#include "routing/model/qualification.h"

#include "console/fixtures.h"
#include "host/geometry/expressions.h"
#include "host/geometry/scalars.h"
#include "host/routing/port_properties.h"
#include "host/system/text.h"
#include "routing/model/control_point.h"
#include "routing/model/port.h"

namespace console {
namespace {

constexpr const char* kNumberNames[] = {"clocking angle", "engagement", "extension",
                                        "back extension", "cutback length"};
constexpr const char* kFlowNames[] = {"either", "in", "out", "none"};

// Says only what differs from a plain port.
void show_port(Words& words) {
  const auto& port = host::read_prototype<host::Port>(words.object());
  const PortProperties properties = ROUTE_ask_port_properties(port.tag());
  host::notice(port.describe() + (SO_is_so(port.tag()) ? ", associative" : ""));
  if (!is_zero(port.rotation)) host::notice("rotation " + host::text_of(port.rotation));
  for (int i = 0; i < kPortNumberCount; ++i) {
    const auto [value, scalar] = properties.numbers[i];
    const Tag expression = SCALAR_ask_exp(scalar);
    if (value == 0.0 && expression == kNullTag) continue;
    host::notice(formatted("%s %s%s", kNumberNames[i], host::text_of(value),
                           expression ? " from " + EXP_ask_exp_string(expression) : ""));
  }
  if (port.flow != PortFlow::kEither) {
    host::notice(formatted("flow %s", kFlowNames[static_cast<int>(port.flow)]));
  }
  if (!port.allows_multiple_connections) host::notice("one connection only");
}

template <class... Classes>
void list_in_work_part(Words&) {
  std::vector<std::string> lines;
  for (const Tags& objects : {om::objects_in<Classes>(work_part())...}) {
    for (const Tag object : objects) lines.push_back(om::read(object).describe());
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"show port", "PORT", "describe a port with its values", show_port},
    {"show qualification", "",
     "list the work part's anchors, built-in paths, cross sections and designated csys",
     list_in_work_part<host::Anchor, host::BuiltInPath, host::CrossSection, host::CsysDesignation>},
};

}  // namespace
}  // namespace console
