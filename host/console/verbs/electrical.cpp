// Verbs that build the electrical routing model and list it.
//
//   harness H1 as h1
//   connector J1 in h1 on plug pins 1 2 as j1
//   connection W1 from j1 1 to j2 1 in h1 as w1
#include <algorithm>

#include "console/fixtures.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/ports.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "routing/electrical/model.h"
#include "routing/model/port.h"

namespace console {
namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ConnectionKind;
using electrical::DeviceClass;
using electrical::ListType;
using host::Refusal;
using host::Spelling;

// The words accepted for a route list, shared by "format", "display" and "show list". The usage
// texts in kVerbs repeat them, so a change here needs one there.
constexpr Spelling<ListType> kListSpellings[] = {
    {ListType::kConnections, "connections"},
    {ListType::kComponents, "components"},
};

constexpr Spelling<ConnectionKind> kKindSpellings[] = {
    {ConnectionKind::kPath, "path"},
    {ConnectionKind::kJumper, "jumper"},
    {ConnectionKind::kCable, "cable"},
    {ConnectionKind::kShield, "shield"},
};

// The verbs call this before they change anything, so a device of the wrong kind is refused with
// the model as it was.
Tag expect_device(Words& words, DeviceClass kind) {
  const Tag object = words.object();
  if (!electrical::IsDeviceOfClass(object, kind)) {
    throw Refusal{om::label(object) + " is no device of that kind"};
  }
  return object;
}

// "in PARENT..." puts the device into each parent's assembly.
void join_parents(Words& words, Tag device) {
  // Each parent is joined before the next is read, so a refusal at the second leaves the device in
  // the first. Without an "in" the loop does nothing.
  while (words.accept("in")) {
    const Tag parent = words.object();
    // The conditional keeps ELEC_ask_item_definition() from being asked about an object that is no
    // single device, since a person may name any object as parent.
    const Tag definition =
        electrical::IsSingleDevice(parent) ? ELEC_ask_item_definition(parent) : kNullTag;
    if (!ELEC_is_assembly_definition(definition)) {
      throw Refusal{om::label(parent) + " holds no devices"};
    }
    // Collects all that stands above the parent, to keep the assemblies free of cycles. With
    // harness h1 in system s1, "member s1 in h1" finds s1 above h1 and is refused. A cycle would
    // make list_device() recurse without end.
    const Tags above = ELEC_get_all_parent_devices(parent);
    if (parent == device || std::ranges::find(above, device) != above.end()) {
      throw Refusal{om::label(device) + " cannot hold what holds it"};
    }
    // Members belong to the parent's item definition and not to the parent device itself.
    // list_device() reads them from the same place.
    ELEC_add_assembly_member(definition, device);
  }
}

// Harnesses, systems, cables and shields: devices that hold others.
auto container_maker(DeviceClass kind) {
  // `kind` is captured by value because the lambda lives on in the verb long after this function
  // has returned.
  return [kind](Words& words) {
    // The name is optional, so a following "as" or "in" must not be taken for it: "harness in s1"
    // makes a harness with an empty name. The test for empty() comes first since text() throws at
    // the end of the line.
    const std::string name = words.empty() || words.peek() == "as" || words.peek() == "in"
                                 ? std::string{}
                                 : words.text();
    // The device exists before its parents are read. When join_parents() refuses one, the device
    // stays in the work part without its nickname.
    const Tag device = ELEC_create_device(work_part(), kind, name);
    join_parents(words, device);
    words.name_if_asked(device);
  };
}

void new_connector(Words& words) {
  const std::string device_id = words.text();
  // The optional parts are tried once and in this order: id, splice, in, on, pins, as. One that
  // comes out of turn is not recognised and ends up as a left-over word or a wrong name.
  const std::string connector_id = words.accept("id") ? words.text() : "";
  const bool is_splice = words.accept("splice");
  // The creation call takes a plain int, which holds either the special value for a splice or a
  // component type. Hence the cast of the enumerator.
  const int kind = is_splice ? electrical::kSpliceCreation
                             : static_cast<int>(electrical::ComponentType::kConnector);
  const Tag connector =
      electrical::CreateConnectorDevice(work_part(), kNullTag, device_id, connector_id, kind);
  join_parents(words, connector);
  if (words.accept("on")) {
    const Tag object = words.object();
    // Only a splice connector on a splice point is linked to it. Any other pairing, such as a
    // splice connector on a component, is a manual assignment that also marks the connector as
    // placed.
    if (is_splice && om::is_a<host::electrical::SplicePoint>(object)) {
      electrical::LinkSplicePoint(connector, object);
    } else {
      electrical::AssignConnector(connector, object, electrical::kAssignedManually);
      electrical::SetPlaced(connector, true);
    }
  }
  if (words.accept("pins")) {
    // Names are read up to "as" or the end, so no pin can be called "as" here. A name given twice
    // finds the pin made the first time, and the returned pin is not needed.
    while (!words.empty() && words.peek() != "as") {
      static_cast<void>(electrical::FindOrCreatePin(connector, words.text()));
    }
  }
  words.name_if_asked(connector);
}

// Reads two words, the connector and the pin's name, as in "j1 1". Unlike new_connector() it never
// makes a pin, so a mistyped name is refused.
Tag take_pin(Words& words) {
  const Tag connector = expect_device(words, DeviceClass::kConnector);
  const std::string name = words.text();
  const Tag pin = electrical::FindPin(connector, name);
  if (!pin) throw Refusal{om::label(connector) + " has no pin " + host::in_quotes(name)};
  return pin;
}

void new_connection(Words& words) {
  const std::string name = words.text();
  const ConnectionKind kind =
      words.accept("kind") ? expect<ConnectionKind>(words, kKindSpellings) : ConnectionKind::kPath;
  if (!words.accept("from")) throw host::Mistake{"a connection runs from a pin"};
  const Tag from = take_pin(words);
  if (!words.accept("to")) throw host::Mistake{"a connection runs to a pin"};
  const Tag to = take_pin(words);
  Tags via;
  while (words.accept("via")) via.push_back(take_pin(words));
  // Creation waits until the name, the kind and all pins have been read and checked, so a wrong
  // pin leaves no half-made connection behind.
  const Tag connection = electrical::CreateConnection(work_part(), kind, name);
  electrical::SetFromPin(connection, from);
  electrical::SetToPin(connection, to);
  for (const Tag pin : via) electrical::AddIntermediatePin(connection, pin);
  // Parents and nickname go to the stock device, not to the connection. That is what
  // "stock-length" and "pinned" expect, and set_pinned() finds its way back through
  // GetLogicalConnections().
  const Tag device = electrical::AskConnectionStockDevice(connection);
  join_parents(words, device);
  words.name_if_asked(device);
}

void combine(Words& words) {
  // The first connector is the one that remains the target. The others are all checked before the
  // call, so a wrong one among them means that nothing is combined.
  const Tag target = expect_device(words, DeviceClass::kConnector);
  Tags others;
  while (!words.empty()) others.push_back(expect_device(words, DeviceClass::kConnector));
  electrical::CombineConnectors(target, others);
}

void separate(Words& words) {
  const Tag connector = expect_device(words, DeviceClass::kConnector);
  // Without "from" the harness is null, and the choice is left to SeparateConnector().
  const Tag harness = words.accept("from") ? expect_device(words, DeviceClass::kHarness) : kNullTag;
  const Tag copy = electrical::SeparateConnector(connector, harness);
  // A null copy means there was nothing to separate, which is told as a refusal since the command
  // itself gives no message here.
  if (!copy) throw Refusal{om::label(connector) + " belongs to one harness only"};
  words.name_if_asked(copy);
}

void release(Words& words) {
  const Tag connector = expect_device(words, DeviceClass::kConnector);
  // Any result other than 0 counts as having no position to release.
  if (electrical::ReleaseSplicePosition(connector) != 0) {
    throw Refusal{om::label(connector) + " has no splice position"};
  }
}

void new_port_group(Words& words) {
  Tags ports;
  // Ports are gathered up to "as" or the end. The group is made after the loop, so one object that
  // is no port prevents it altogether.
  while (!words.empty() && words.peek() != "as") {
    const Tag port = words.object();
    if (!KXS::Routing::IsPort(port)) throw Refusal{om::label(port) + " is no port"};
    ports.push_back(port);
  }
  if (ports.empty()) throw host::Mistake{"a port group needs ports"};
  words.name_if_asked(ROUTE_create_port_group(work_part(), ports));
}

void link_port(Words& words) {
  const Tag port = words.object();
  if (!KXS::Routing::IsPort(port)) throw Refusal{om::label(port) + " is no port"};
  // Linking needs a work occurrence, and a port that has no occurrence in the work part already.
  // If either fails, there is nothing outside to follow.
  if (!CONTEXT_ask_work_occ() || ASSY_get_occ_in_work_part(port)) {
    throw Refusal{om::label(port) + " is no port of a component outside the work part"};
  }
  words.name_if_asked(host::link_port_into_work(port));
}

void new_splice(Words& words) {
  const std::string name = words.text();
  const Tag object = words.object();
  // Checked before creation so that one object does not come to mark two splices.
  if (electrical::IsSpliceRelatedObject(object)) {
    throw Refusal{om::label(object) + " already marks a splice"};
  }
  words.name_if_asked(electrical::CreateSplicePoint(name, object));
}

void new_filter(Words& words) {
  const std::string name = words.text();
  // The clause is a single word, so one with blanks must be quoted.
  const std::string clause = words.text();
  words.name_if_asked(RLIST_create_filter(work_part(), name, clause));
}

// format NAME connections|components FIELD TITLE WIDTH...
void new_format(Words& words) {
  const std::string name = words.text();
  const ListType list = expect<ListType>(words, kListSpellings);
  RLIST_fmt_flds fields;
  // Fields come in threes: name, title and width. If the words run out within a three, the reading
  // call throws, and no format has been made yet.
  while (!words.empty() && words.peek() != "as") {
    RLIST_fmt_fld field;
    field.name = words.text();
    field.title = words.text();
    // Kept before integer() takes the word, so that the message below can quote the width as it
    // was typed.
    const std::string width{words.peek()};
    field.width = words.integer();
    if (field.width < 1 || field.width > kRlistMaxColumnWidth) {
      throw ArgumentMistake{
          formatted("%s is not a width of 1 to %d", host::in_quotes(width), kRlistMaxColumnWidth)};
    }
    // Positions count from 1. The size is read before the field is added, so the first field gets
    // 0 + 1 = 1 and the second 1 + 1 = 2.
    field.order = static_cast<int>(fields.size()) + 1;
    fields.push_back(field);
  }
  // A null result means that the name is taken, and it is reported as a mistake. The existing
  // format is not given the nickname.
  const Tag format = RLIST_create_format(work_part(), name, list, fields);
  if (!format)
    throw host::Mistake{"the work part has a format " + host::in_quotes(name) + " already"};
  words.name_if_asked(format);
}

void set_display(Words& words) {
  const ListType list = expect<ListType>(words, kListSpellings);
  const bool is_format = words.accept("format");
  // "filter" is tried only if "format" was not there, so past this line a false `is_format` means
  // filter.
  if (!is_format && !words.accept("filter")) throw host::Mistake{"say format or filter"};
  // "none" passes the null tag, so no format or filter is chosen. An object with the nickname
  // "none" cannot be named here.
  const Tag object = words.accept("none") ? kNullTag : words.object();
  if (is_format) ELEC_set_list_display_format(list, object);
  if (!is_format) ELEC_set_list_display_filter(list, object);
}

// Makes the end of a device's line. A connector gets its pins and the object that shows it;
// another device gets the run of its first connection. From J1 pin 1 through K1 pin 2 to J2 pin 1
// this reads ": J1 1, K1 2 to J2 1", if the connectors describe themselves by those names.
std::string remark_on(Tag device) {
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) {
    const Tag connection = host::first_of(electrical::GetLogicalConnections(device));
    // A device that realises no connection, as a harness may, gets no remark.
    if (!connection) return "";
    // A null pin becomes "nothing", so a connection with a loose end can still be listed.
    const auto end = [](Tag pin) {
      return pin ? om::read(electrical::AskPinConnector(pin)).describe() + ' ' +
                       electrical::AskPinName(pin)
                 : std::string{"nothing"};
    };
    std::string text = ": " + end(electrical::AskFromPin(connection));
    for (const Tag pin : electrical::AskIntermediatePins(connection)) text += ", " + end(pin);
    return text + " to " + end(electrical::AskToPin(connection));
  }
  std::vector<std::string> pins;
  for (const Tag pin : electrical::AskPins(device)) pins.push_back(electrical::AskPinName(pin));
  // Pins 1 and 2 give ", pins 1 2". Both this part and the display object are left out when there
  // is none.
  std::string text = pins.empty() ? "" : ", pins " + joined(pins, " ");
  if (const Tag object = ELEC_ask_display_tag(device)) text += ", on " + om::label(object);
  return text;
}

std::string conduit_of(Tag device) {
  // The test keeps the conduit question to cables; for other devices the line just goes without
  // it.
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kCable)) return "";
  const std::string conduit = electrical::AskConduitPartNumber(device);
  return conduit.empty() ? "" : ", in conduit " + conduit;
}

// Writes a device and then, one level deeper, its members, so the lines read as a tree. A device
// in two assemblies appears under both. The recursion has no guard of its own and relies on
// assemblies without cycles, which join_parents() keeps.
void list_device(Tag device, std::size_t depth, std::vector<std::string>& lines) {
  const std::string own = om::read<host::electrical::SingleDevice>(device).describe();
  // Two blanks for each level: a device at depth 2 starts after 4.
  lines.push_back(std::string(2 * depth, ' ') + own + conduit_of(device) + remark_on(device));
  const Tag definition = ELEC_ask_item_definition(device);
  if (!ELEC_is_assembly_definition(definition)) return;
  for (const Tag member : ELEC_ask_assembly_members(definition)) {
    list_device(member, depth + 1, lines);
  }
}

// The devices that no other holds, each with what it holds below it.
void show_devices(Words&) {
  std::vector<std::string> lines;
  for (const Tag device : om::objects_in<host::electrical::SingleDevice>(work_part())) {
    // Starting only from devices without a parent keeps a member from being listed a second time
    // at the top level.
    if (!ELEC_get_immediate_parent_device(device)) list_device(device, 0, lines);
  }
  print_all(lines);
}

// A real as the route list shows it: to six decimals, so that what the arithmetic of binary
// fractions leaves beyond them does not show.
std::string cell_text(const CharxValue& value) {
  // Values that are not reals go through GetString().
  return value.GetType() == CharxType::kReal ? host::text_of(value.GetReal()) : value.GetString();
}

// The list as its display format and filter show it, a line for each device.
void show_list(Words& words) {
  const ListType list = expect<ListType>(words, kListSpellings);
  const RLIST_fmt_flds fields = ELEC_get_list_display_orders(list);
  std::vector<std::string> titles;
  for (const auto& field : fields) titles.push_back(field.title);
  // The titles form the first line, so the output is never "none", even when the list has no
  // devices.
  std::vector<std::string> lines{std::string{trimmed(joined(titles, " | "))}};
  for (const Tag device : ELEC_get_display_handles(list)) {
    const CharxMap properties = ELEC_FlattenHandleProperties(device);
    std::vector<std::string> cells;
    // Cells follow the order of the fields, and a missing property leaves an empty cell so that
    // later ones keep their column. Values 1 and 3 around a missing one give "1 |  | 3".
    for (const auto& field : fields) {
      const auto found = properties.find(field.name);
      cells.push_back(found != properties.end() ? cell_text(found->second) : "");
    }
    // Trimming also drops the blank after the last bar, so a row whose second and last cell is
    // empty reads "1 |".
    lines.emplace_back(trimmed(joined(cells, " | ")));
  }
  print_all(lines);
}

void show_splices(Words&) {
  std::vector<std::string> lines;
  for (const Tag tag : om::objects_in<host::electrical::SplicePoint>(work_part())) {
    const auto& point = om::read<host::electrical::SplicePoint>(tag);
    // A splice point may have lost its object, hence the test before the label is asked for.
    lines.push_back(point.describe() + " at " +
                    (point.object ? om::label(point.object) : "nothing") +
                    (point.orphan ? ", orphaned" : ""));
  }
  print_all(lines);
}

void show_splices_on(Words& words) {
  std::vector<std::string> lines;
  for (const Tag object : electrical::FindSpliceFrecsOnSegment(words.object())) {
    lines.push_back(om::label(object));
  }
  print_all(lines);
}

// Assigns a device to the object that shows it in the model, such as a route wire.
void set_display_tag(Words& words) {
  const Tag device = expect_device(words, DeviceClass::kSingleDevice);
  // "none" stores the null tag, which takes away the assignment.
  ELEC_set_display_tag(device, words.accept("none") ? kNullTag : words.object());
}

// Gives a wire, cable or shield a length, as routing would, and the cut length that follows.
void set_stock_length(Words& words) {
  const Tag device = expect_device(words, DeviceClass::kElectricalStock);
  electrical::SetStockLength(device, words.real());
  // The cut length follows from the stock length, so the update must come second or it would work
  // from the old value.
  electrical::UpdateCutLength(device);
}

// Whether the first connection of a wire, cable or shield holds its device where it is.
void set_pinned(Words& words) {
  const Tag device = expect_device(words, DeviceClass::kElectricalStock);
  // Only the first connection is looked at, the same one that remark_on() shows in "show devices".
  const Tag connection = host::first_of(electrical::GetLogicalConnections(device));
  if (!connection) throw Refusal{om::label(device) + " realises no connection"};
  electrical::SetPinned(connection, words.on_or_off());
}

void set_shown_in_navigators(Words& words) {
  const Tag device = expect_device(words, DeviceClass::kSingleDevice);
  ELEC_set_show_in_navigator(device, words.on_or_off());
}

void set_device_text(Words& words) {
  const Tag device = expect_device(words, DeviceClass::kSingleDevice);
  ELEC_set_device_text(device, words.text());
}

void set_counterpart(Words& words) {
  const Tag connector = expect_device(words, DeviceClass::kConnector);
  // Both connectors are checked before anything is set; "none" gives the null tag and so leaves
  // the connector without a counterpart.
  const Tag counterpart =
      words.accept("none") ? kNullTag : expect_device(words, DeviceClass::kConnector);
  electrical::SetCounterpart(connector, counterpart);
}

// Prints each electrical callback as it fires, until the host ends.
void trace_callbacks(Words&) {
  static bool tracing = false;
  // exchange() gives the old value while setting the flag: false at the first call, which goes on,
  // and true from then on. Without this a second "trace electrical" would print each event twice.
  if (std::exchange(tracing, true)) return;
  // `what` is captured by value, since the inner lambda is called long after this function has
  // ended. It fits the reasons that pass an object; the two that pass nothing get lambdas of their
  // own below.
  const auto tell = [](std::string what) {
    return [what](Tag object) { host::notice("| " + what + ": " + om::label(object)); };
  };
  ELEC_update_navigators_reason().add(tell("update navigators")).keep();
  ELEC_single_device_deleted_reason().add(tell("single device deleted")).keep();
  ELEC_vq_created_splice_reason().add(tell("splice created")).keep();
  ELEC_vq_mark_splice_orphan().add(tell("splice orphaned")).keep();
  ELEC_post_import_route_list_reason().add([] { host::notice("| route list imported"); }).keep();
  ELEC_update_single_devices_display_reason()
      .add([] { host::notice("| update single-devices display"); })
      .keep();
}

// The usage texts do not drive the parsing. The functions read the words themselves, so a change
// of syntax must be made in both places.
const Verb kVerbs[] = {
    {"harness", "[NAME] [in PARENT]... [as NICKNAME]", "make a harness device",
     container_maker(DeviceClass::kHarness)},
    {"system", "[NAME] [in PARENT]... [as NICKNAME]", "make a system device",
     container_maker(DeviceClass::kSystem)},
    {"cable", "[NAME] [in PARENT]... [as NICKNAME]", "make a cable device",
     container_maker(DeviceClass::kCable)},
    {"shield", "[NAME] [in PARENT]... [as NICKNAME]", "make a shield device",
     container_maker(DeviceClass::kShield)},
    {"connector",
     "DEVICE_ID [id CONNECTOR_ID] [splice] [in HARNESS]... [on COMPONENT|SPLICE] [pins NAME...] "
     "[as NICKNAME]",
     "make a connector device with pins; the wizards' \"From Connector\" and \"To Connector\" "
     "find it by its CONNECTOR_ID",
     new_connector},
    {"connection",
     "NAME [kind path|jumper|cable|shield] from CONNECTOR PIN to CONNECTOR PIN "
     "[via CONNECTOR PIN]... [in PARENT]... [as NICKNAME]",
     "connect two pins; NICKNAME names the new wire, cable or shield", new_connection},
    {"member", "DEVICE in PARENT...", "put a device into more assemblies",
     [](Words& words) { join_parents(words, expect_device(words, DeviceClass::kSingleDevice)); }},
    {"combine", "CONNECTOR CONNECTOR...", "combine connectors into the first", combine},
    {"separate", "CONNECTOR [from HARNESS] [as NICKNAME]",
     "give a harness a connector of its own, where several share one", separate},
    {"release", "CONNECTOR", "release a splice connector from its splice position", release},
    {"port-group", "PORT... [as NICKNAME]", "group linked ports", new_port_group},
    {"link-port", "PORT [as NICKNAME]",
     "give the work part a port that follows a port of a component outside it", link_port},
    {"splice", "NAME OBJECT [as NICKNAME]", "make a splice point that marks an object", new_splice},
    {"orphan", "SPLICE", "tell that a splice's wires have left it",
     [](Words& words) { electrical::MarkSpliceOrphan(words.object()); }},
    {"filter", "NAME CLAUSE [as NICKNAME]", "make a route-list filter", new_filter},
    {"format", "NAME connections|components [FIELD TITLE WIDTH]... [as NICKNAME]",
     "make a route-list display format", new_format},
    {"display", "connections|components format|filter OBJECT|none",
     "choose what a route list of the work part shows", set_display},
    {"system-view", "on|off", "say whether the work part's devices can be seen system by system",
     [](Words& words) {
       // Read before ensure_data_root(), which may add data to the part, so that a wrong word
       // changes nothing.
       const bool available = words.on_or_off();
       ELEC_set_system_view_available(host::electrical::ensure_data_root(work_part()), available);
     }},
    {"show devices", "", "list the work part's electrical devices, each with its members",
     show_devices},
    {"show list", "connections|components",
     "list the devices of a route list, as its format and filter show them", show_list},
    {"show splices", "", "list the work part's splice points", show_splices},
    {"show splices-on", "SEGMENT", "list the splice objects at a segment's ends", show_splices_on},
    {"display-tag", "DEVICE OBJECT|none", "assign a device to the object that shows it",
     set_display_tag},
    {"stock-length", "DEVICE LENGTH", "give a wire, cable or shield a length, as routing would",
     set_stock_length},
    {"pinned", "DEVICE on|off",
     "say whether the connection of a wire, cable or shield holds it where it is", set_pinned},
    {"in-navigators", "DEVICE on|off", "say whether the navigators show a device",
     set_shown_in_navigators},
    {"device-text", "DEVICE TEXT", "give a device the text that marks it, such as P for placed",
     set_device_text},
    {"counterpart", "CONNECTOR CONNECTOR|none",
     "give a placed connector the connector that it stands for", set_counterpart},
    {"trace electrical", "", "print the electrical model's callbacks as they fire",
     trace_callbacks},
};

}  // namespace
}  // namespace console
