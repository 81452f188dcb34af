// Verbs that give connector devices what assignment matches them by, relate them, and show their
// assignments.
//
//   connector-part j1 plug component PLUG_1
//   relate j1 j2
#include "console/fixtures.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/system/objects.h"
#include "routing/electrical/model.h"

namespace console {
namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using host::Refusal;

Tag expect_connector(Words& words) {
  const Tag object = words.object();
  if (!electrical::IsDeviceOfClass(object, DeviceClass::kConnector)) {
    throw Refusal{om::label(object) + " is no connector"};
  }
  return object;
}

void name_part(Words& words) {
  const Tag connector = expect_connector(words);
  const std::string part_name = words.text();
  const std::string component_name = words.accept("component") ? words.text() : "";
  electrical::SetNames(connector, part_name, component_name);
}

void relate(Words& words) {
  const Tag relating = expect_connector(words);
  while (!words.empty()) {
    const Tag dependent = expect_connector(words);
    if (dependent == relating) throw Refusal{om::label(relating) + " cannot depend on itself"};
    electrical::AddRelatedDevice(relating, dependent);
  }
}

void show_assignments(Words&) {
  std::vector<std::string> lines;
  for (const Tag connector : om::objects_in<host::electrical::ConnectorDevice>(work_part())) {
    const Tag object = ELEC_ask_display_tag(connector);
    const std::string method = electrical::AskAssignMethod(connector);
    lines.push_back(om::label(connector) + ": " +
                    (object ? "on " + om::label(object) : std::string{"unassigned"}) + " (" +
                    (method.empty() ? "-" : method) + ")");
  }
  print_all(lines);
}

std::string labels_of(const Tags& objects) {
  std::vector<std::string> labels;
  for (const Tag object : objects) labels.push_back(om::label(object));
  return joined(labels, ", ");
}

// Each connector with its name, its two ids, its type, and the component it belongs to or the
// connectors it is made of.
void show_connectors(Words&) {
  std::vector<std::string> lines;
  for (const Tag connector : om::objects_in<host::electrical::ConnectorDevice>(work_part())) {
    std::string line =
        formatted("%s: \"%s\" ids \"%s\" \"%s\" type %d", om::label(connector),
                  ELEC_ask_device_name(connector), electrical::AskDeviceId(connector),
                  electrical::AskConnectorId(connector),
                  static_cast<int>(electrical::AskComponentType(connector)));
    if (const Tag owner = ELEC_ask_relating_connector(connector)) {
      line += ", in " + om::label(owner);
    }
    if (const Tags members = electrical::AskRelatedDevices(connector); !members.empty()) {
      line += ", made of " + labels_of(members);
    }
    lines.push_back(line);
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"connector-part", "CONNECTOR PART_NAME [component COMPONENT_NAME]",
     "give a connector the part name and component name that assignment matches", name_part},
    {"relate", "CONNECTOR DEPENDENT...", "make connectors depend on a relating connector", relate},
    {"show assignments", "", "list the work part's connectors with what they are assigned to",
     show_assignments},
    {"show connectors", "", "list the work part's connectors with their names, ids and components",
     show_connectors},
};

}  // namespace
}  // namespace console
