// Shows a stock page of the connection wizards alone, in a frame of one step, on a record of the
// defaults, and prints the record as the page leaves it.
#include "console/fixtures.h"
#include "electrical/connection_wizard_pages.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

using console::Words;

template <class Page>
WizardResponse show_until_done(Page page) {
  WizardDialog wizard;
  WIZ_init_dialog(wizard, "rt_wizard_conn.bmp");
  WIZ_init_steps(wizard, {{"##13Stock", "rt_conductor_prop_large.bmp", true}});
  wizard.title = "Stock Page";
  WizardResponse response = WizardResponse::kCancel;
  do {
    response = page(wizard);
  } while (WIZ_ask_step_of_response(response) == kStockStepNumber);
  return response;
}

std::string further(const std::vector<UF_EPLIB_charx_s>& charx) {
  std::vector<std::string> titles;
  for (const UF_EPLIB_charx_s& one : charx) titles.push_back(one.title);
  return joined(titles, ", ");
}

void wire_page(Words& words) {
  words.expect_end();
  ROUTE_conn_wiz_data_s data;
  ROUTE_conn_wiz_wire_s& wire = data.wire;
  const WizardResponse response =
      show_until_done([&](WizardDialog& wizard) { return route_conn_wiz_wire_page(wire, wizard); });
  listUIfprintf("page %d: part \"%s\" number \"%s\" type \"%s\" color \"%s\" display %d",
                static_cast<int>(response), wire.part_name.c_str(), wire.part_number.c_str(),
                wire.type.c_str(), wire.color.c_str(), wire.display_color);
  listUIfprintf("od %g gauge %g multiplier \"%s\" offset \"%s\" class %d further [%s]", wire.od,
                wire.gauge, wire.multiplier.c_str(), wire.offset.c_str(),
                static_cast<int>(wire.wire_class), further(wire.charx).c_str());
}

void cable_page(Words& words) {
  const bool cable = words.accept("shield") ? false : (words.accept("cable"), true);
  words.expect_end();
  ROUTE_conn_wiz_cable_s record;
  const WizardResponse response = show_until_done(
      [&](WizardDialog& wizard) { return route_conn_wiz_cable_page(record, cable, wizard); });
  listUIfprintf("page %d: part \"%s\" number \"%s\" color \"%s\" display %d flat %d",
                static_cast<int>(response), record.part_name.c_str(), record.part_number.c_str(),
                record.color.c_str(), record.display_color, static_cast<int>(record.cable_type));
  listUIfprintf("od %g width %g height %g cover %g spacing %g location %d", record.od, record.width,
                record.height, record.cover_thickness, record.wire_spacing, record.location);
  listUIfprintf("multiplier \"%s\" offset \"%s\" further [%s]", record.multiplier.c_str(),
                record.offset.c_str(), further(record.charx).c_str());
}

const console::Verb kVerbs[] = {
    {"wire-page", "", "show a connection wizard's wire page alone on a new record", wire_page},
    {"cable-page", "[cable|shield]", "show a connection wizard's cable page alone on a new record",
     cable_page},
};

}  // namespace
