// Shows the component page of a connection wizard alone, in a frame of one step, on a record of
// the harness given, and prints the record as the page leaves it.
#include "console/fixtures.h"
#include "electrical/connection_wizard_pages.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

using console::Words;

ComponentPageMode mode_of(const std::string& word) {
  if (word == "from") return ComponentPageMode::kFrom;
  if (word == "to") return ComponentPageMode::kTo;
  if (word == "intermediate") return ComponentPageMode::kIntermediate;
  throw host::Mistake{"from, to or intermediate expected"};
}

void show_page(Words& words) {
  const ComponentPageMode mode = mode_of(words.text());
  ROUTE_conn_wiz_comp_s record;
  if (words.accept("fabrication")) record.fabrication = words.text();
  words.expect_end();
  WizardDialog wizard;
  WIZ_init_dialog(wizard, "rt_wizard_conn.bmp");
  WIZ_init_steps(wizard, {{"Component", "rt_from_comp_prop_large.bmp", true}});
  wizard.title = "Component Page";
  WizardResponse response = WizardResponse::kCancel;
  do {
    response = route_conn_wiz_comp_page(record, wizard, mode);
  } while (WIZ_ask_step_of_response(response) == static_cast<int>(mode) + 1);
  route_conn_wiz_free_name_lists();
  listUIfprintf("page %d: device \"%s\" connector \"%s\" pin \"%s\" type %d",
                static_cast<int>(response), record.unique_id.c_str(), record.connector_id.c_str(),
                record.pin_name.c_str(), static_cast<int>(record.comp_type));
  listUIfprintf("component %s, connector %s",
                record.comp_tag ? om::label(record.comp_tag).c_str() : "none",
                record.connector ? om::label(record.connector).c_str() : "none");
}

const console::Verb kVerbs[] = {
    {"component-page", "from|to|intermediate [fabrication HARNESS]",
     "show a connection wizard's component page alone on a new record", show_page},
};

}  // namespace
