// Makes connector devices from component records, and records from connectors, as the wizards do.
#include "console/fixtures.h"
#include "electrical/component_record.h"
#include "host/system/text.h"

namespace {

using console::Words;

// Defines console verbs that fill, show and use a single component record. The record is shared by
// all of them and keeps its contents from one verb to the next, so a scenario first fills it, from
// fields or from a device, and then shows it or makes a connector from it.
ROUTE_conn_wiz_comp_s record;

// FIELD VALUE pairs; "-" gives an empty text.
void set_fields(Words& words) {
  // A field given twice keeps the later value, and one not named keeps what it had.
  while (!words.empty()) {
    const std::string field = words.text();
    // The type and the tag are handled before the general case because their values are read as a
    // number and an object; words.text() would already have taken the word.
    if (field == "comp_type") {
      record.comp_type = KXS::Routing::Electrical::ComponentType{words.integer()};
      continue;
    }
    if (field == "comp_tag") {
      record.comp_tag = words.object();
      continue;
    }
    std::string value = words.text();
    if (value == "-") value.clear();
    if (field == "fabrication")
      record.fabrication = value;
    else if (field == "comp_name")
      record.comp_name = value;
    else if (field == "part_name")
      record.part_name = value;
    else if (field == "unique_id")
      record.unique_id = value;
    else if (field == "connector_id")
      record.connector_id = value;
    else if (field == "pin_name")
      record.pin_name = value;
    else
      throw host::Mistake{"no field " + field};
  }
}

void show_record(Words&) {
  host::notice(formatted("fabrication \"%s\" unique_id \"%s\" connector_id \"%s\" comp_type %d",
                         record.fabrication, record.unique_id, record.connector_id,
                         static_cast<int>(record.comp_type)));
  host::notice(formatted("part_name \"%s\" comp_name \"%s\" connector %s", record.part_name,
                         record.comp_name,
                         record.connector ? om::label(record.connector) : std::string{"none"}));
}

const console::Verb kVerbs[] = {
    {"component-record", "[FIELD VALUE]...",
     "start a component record as a wizard does, with the fields given",
     [](Words& words) {
       // Cleared first, so that nothing from an earlier record remains in the fields not named.
       record = {};
       set_fields(words);
     }},
    {"create-connector-from-record", "[assign] [as NICKNAME]",
     "make the connector device that the component record describes",
     [](Words& words) {
       // Read before the nickname, since the words are taken in order.
       const bool assign = words.accept("assign");
       // Declared outside the lambda so that the result outlasts the audited call. If it is still
       // null afterwards, nothing is named and the notice says refused.
       Tag connector = kNullTag;
       console::run_audited(
           [&] { connector = UI_ELEC_create_connector_from_record(record, assign); });
       if (connector) words.name_if_asked(connector);
       host::notice(connector ? "created " + om::label(connector) : std::string{"refused"});
     }},
    {"fill-component-record", "DEVICE", "fill the component record from a device",
     [](Words& words) {
       // Read outside any audited call. The record is passed on as it stands, without the clearing
       // that component-record does.
       const Tag device = words.object();
       UI_ELEC_fill_component_record(device, record);
     }},
    {"show component-record", "", "the fields of the component record", show_record},
};

}  // namespace
