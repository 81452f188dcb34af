// Asks the user for the name of a stock's component, which is highlighted meanwhile.
#include "framework/shell/stock_naming.h"

#include <algorithm>

#include "host/display/highlight.h"
#include "host/part/occurrences.h"
#include "host/routing/preferences.h"
#include "host/routing/stock.h"
#include "host/siblings/pdm.h"
#include "host/system/file_names.h"
#include "host/system/guard.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "host/ui/file_box.h"

namespace {

// Keeps one place for the terminator: a field of 8 takes at most 7 characters and then the zero.
template <std::size_t capacity>
void store(std::array<char, capacity>& field, std::string_view text) {
  *std::ranges::copy(truncated(text, capacity - 1), field.begin()).out = '\0';
}

// Goes from the component to its instance and back to all occurrences of that instance, so each
// place where it is shown gets highlighted. A null stock, or a component that is no part
// occurrence, gives an empty list.
Tags occurrences_of_component(Tag stock) {
  const Tag component = stock != kNullTag ? KXS::Routing::GetSlaveComponent(stock) : kNullTag;
  if (!OCC_is_part_occurrence(component)) return {};
  return OCC_ask_part_occs_of_instance(OCC_ask_instance_of_part_occ(component));
}

void take_file_name(StockNamingRecord& record, std::string_view path) {
  record.named = true;
  store(record.name, CFI_get_simple_name(path));
  store(record.directory, CFI_ask_directory(path));
}

void take_pdm_name(StockNamingRecord& record, std::string_view file_name) {
  record.named = true;
  UI_KXMGR_reset_template_part_static();
  const PdmPartName name = KXMGR_decode_part_filename(file_name);
  store(record.name, name.number);
  store(record.pdm_detail, name.revision);
  store(record.stock_folder, ROUTE_ask_prefs_stock_folder());
}

}  // namespace

void UI_ROUTE_name_stock_component(StockNamingRecord& record) {
  // Everything but the stock returns to its default, so an abandoned dialog leaves no name from an
  // earlier call.
  record = {.stock = record.stock};

  const Tags shown = occurrences_of_component(record.stock);
  std::ranges::for_each(shown, DSS_HILT_highlight_object);
  // Runs on every way out, including an exception from a dialog. It refers to the list above,
  // which must be declared first in order to outlive it.
  const ScopeExit unhighlight{[&] { std::ranges::for_each(shown, DSS_HILT_unhighlight_object); }};

  using Code = NewComponentAnswer::Code;
  const auto [code, file_name] = REPLACE_new_component_dialog();
  if (code == Code::kOk || code == Code::kApply) {
    (RTENV_ask_kxmanager_active() ? take_pdm_name : take_file_name)(record, file_name);
  } else if (code == Code::kBrowse) {
    const auto path =
        BUI_create_filebox("Rename Stock Component", "Enter new name for stock component");
    // A file box without a path leaves the record unnamed. Browsing yields a file name even when
    // the PDM system is active.
    if (path) take_file_name(record, *path);
  }
}
