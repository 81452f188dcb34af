// The Connection page of the connection wizards: the connection's name, harness, stock type, cut
// length and whether it has intermediate components.
#include "electrical/connection_wizard.h"
#include "host/routing/electrical/configuration.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"

namespace {

enum Item {
  kNameLabel,
  kName,
  kFabricationLabel,
  kFabrication,
  kStockTypeLabel,
  kStockType,
  kCutLengthLabel,
  kCutLength,
  kIntermediates,
};

// The default label, or the column title that the user's connection list gives the field.
std::string column_title(const RLIST_fmt_flds& columns, std::string_view field,
                         std::string_view label) {
  // The first column whose name matches wins, and its title is returned as it stands, even when
  // empty; the label passed in serves only when no column matches.
  for (const RLIST_fmt_fld& column : columns) {
    if (column.name == field) return column.title;
  }
  return std::string{label};
}

}  // namespace

// Limits the text to kFieldCharacters UTF-8 characters, counting characters instead of bytes so
// that the cut does not split a multi-byte one. Continuation bytes carry the top bits 10 and are
// not counted: of the two bytes C3 A9 only C3 counts. The cut falls where the first surplus
// character starts, so a text exactly at the limit stays whole.
std::string within_field(std::string text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool starts_character = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (starts_character && characters++ == kFieldCharacters) {
      text.resize(at);
      break;
    }
  }
  return text;
}

WizardResponse route_conn_wiz_connection_page(ROUTE_conn_wiz_conn_s& connection,
                                              WizardDialog& wizard, bool read_only,
                                              bool stock_type_fixed) {
  const RLIST_fmt_flds columns =
      ELEC_get_list_display_orders(KXS::Routing::Electrical::ListType::kConnections);
  std::string name = connection.name;
  std::string fabrication = connection.fabrication;
  std::string cut_length = formatted("%.6f", connection.cut_length);
  bool intermediates = connection.edit_intermediates;
  // The stock type choices stand in the order of ConnectionStockType (wire 0, cable 1, shield 2),
  // so the two must change together; kNone has no entry here. The stock type is handed over
  // straight from the record, while the other fields go through the locals above.
  Dialog page{
      .items = {
          item::label(column_title(columns, "unique_id", "Name")),
          item::text("", name).sensitive_if(!read_only),
          item::label(column_title(columns, "fabrication", "##03Fabrication")),
          item::text("", fabrication).sensitive_if(!read_only),
          item::label("Stock Type"),
          item::choice("", {"##03Wire", "##03Cable", "Shield"}, connection.stock_type)
              .sensitive_if(!stock_type_fixed),
          item::label(column_title(columns, "cut_length", "Cut Length")),
          item::text("", cut_length).sensitive_if(!read_only),
          item::toggle("Add/Edit intermediate components", intermediates).sensitive_if(!read_only),
      }};
  const WizardResponse response = WIZ_dialog(wizard, page);
  // The fields are stored whatever the response was. A cut length text that yields no value leaves
  // the former length in the record.
  if (const auto value = route_conn_wiz_check_length_text(cut_length)) {
    connection.cut_length = *value;
  }
  connection.name = within_field(std::move(name));
  connection.fabrication = within_field(std::move(fabrication));
  connection.edit_intermediates = intermediates;
  return response;
}
