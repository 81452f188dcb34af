// Convert Stock: its options dialog, and the conversion or its prediction, listed part by part.
#include "stock/convert_stock.h"

#include <unordered_set>

#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/part_manager.h"
#include "host/routing/preferences.h"
#include "host/routing/stock_components.h"
#include "host/ui/dialog.h"
#include "host/ui/listing_device.h"
#include "host/undo/undo.h"

namespace {

using namespace KXS::Routing::StockAsComponentHandler;

// Converts the stock of the work part, and on request of the parts below it, into components, or
// predicts how many there would be. The dialog edits the shared options and the folder; its
// Predict button runs the same routine as OK, with another purpose and from inside the dialog.
// That routine collects the parts, handles them one by one, lists those with a result and ends
// with totals and file names. The entry function sets an undo mark around all this and goes back
// to it unless the response is OK.
constexpr char kTitle[] = "Convert Stock";
constexpr char kFolderLabel[] = "Stock Component Folder";
constexpr char kReservationsLabel[] = "Convert Space Reservations";
constexpr char kSubcomponentsLabel[] = "Convert Subcomponents";
constexpr char kPermanentLabel[] = "Create Permanent Stock";

struct Options {
  bool reservations = false;
  bool subcomponents = false;
  bool permanent = false;
};

// As the user last left them, whether by OK or by Cancel.
Options options;

enum class Purpose { kPredict, kConvert };

std::string localized(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english,
                                     "Routing:Edit->Routing Stock->Convert To Stock As Components");
}

Tags children_of(Tag part) {
  return OCC_ask_part_children_distinct(PART_ask_occ_part_of_part(part));
}

// Parents first, each once. Stock component parts and all below them are left out.
Tags parts_to_convert() {
  Tags parts;
  std::unordered_set<Tag> seen;
  for (Tags waiting{CONTEXT_ask_work_part()}; !waiting.empty();) {
    const Tag part = waiting.back();
    waiting.pop_back();
    // Tested when a part is taken off the list, as it can wait there more than once. With A above
    // B and C, and B above C, the list holds C twice after B; the second is dropped and the answer
    // is A, B, C. A work part that is itself a stock component part gives an empty answer.
    if (ROUTE_is_stock_component_part(part) || !seen.insert(part).second) continue;
    parts.push_back(part);
    // The work part is the first one taken, so without subcomponents it is the only one answered.
    if (!options.subcomponents) break;
    const Tags children = children_of(part);
    // Parts are taken from the back, so the children go in reversed to let the first child come
    // out next.
    waiting.insert(waiting.end(), children.rbegin(), children.rend());
  }
  return parts;
}

// A prediction asks for a count and returns before the converting call. It fills in just the
// temporary count, whatever the permanent option says, which is why the totals then call the
// permanent number unknown.
Conversion convert_part(Tag part, Purpose purpose) {
  const auto reservations =
      options.reservations ? SpaceReservationSACMode::kConvert : SpaceReservationSACMode::kLeave;
  if (purpose == Purpose::kPredict) {
    return {.temporary = PredictStockConversionToComponentMode(part, reservations)};
  }

  const auto permanence =
      options.permanent ? PermanentComponentMode::kPermanent : PermanentComponentMode::kTemporary;
  const Conversion conversion = ConvertAllStocksToComponentMode(part, permanence, reservations);
  // Shown for each part that is affected, so one run over several parts can show it more than
  // once.
  if (conversion.affects_end_forms) {
    mtWarningDialog(localized("DialogEndFormString_2", "Convert To Stock As Components"),
                    localized("DialogEndFormString_1",
                              "Design intent of end forms may have been lost after adding "
                              "components. Consider re-creating these end forms."));
  }
  return conversion;
}

void list_options(const std::string& folder, Purpose purpose) {
  const auto list_switch = [](std::string_view label, bool on) {
    base_ListWin_OutputString(label, on ? "##13ON" : "##13OFF");
  };
  base_ListWin_OutputLine(purpose == Purpose::kPredict ? "Convert Stock Prediction"
                                                       : "Convert Stock Results");
  base_ListWin_OutputString(kFolderLabel, folder);
  list_switch(kReservationsLabel, options.reservations);
  list_switch(kSubcomponentsLabel, options.subcomponents);
  list_switch(kPermanentLabel, options.permanent);
  if (purpose == Purpose::kPredict && options.permanent) {
    base_ListWin_OutputLine(
        "It is not possible to predict the number of\nPermanent Stock Components that will be "
        "created.");
  }
}

void list_part(Tag part, const Conversion& made, Purpose purpose) {
  base_ListWin_OutputSep();
  base_ListWin_OutputString("Part converted", PART_ask_filename_of_part(part));
  if (purpose == Purpose::kPredict) {
    base_ListWin_OutputPrintf("Will create %d Stock Component Parts.", made.temporary);
    base_ListWin_OutputPrintf("Assembly will have %d instances of Stock Components.",
                              made.temporary);
    return;
  }
  base_ListWin_OutputPrintf("Created %d Temporary Stock Component Parts.", made.temporary);
  base_ListWin_OutputPrintf("Assembly has %d instances of Temporary Stock Components.",
                            made.temporary);
  base_ListWin_OutputPrintf("Created %d Permanent Stock Component Parts.", made.permanent);
  base_ListWin_OutputPrintf("Assembly has %d instances of Permanent Stock Components.",
                            made.permanent);
}

void list_totals(const Conversion& total, Purpose purpose) {
  base_ListWin_OutputSep();
  base_ListWin_OutputLine("Totals:");
  base_ListWin_OutputString("Temporary Stock Component Parts", formatted("%d", total.temporary));
  base_ListWin_OutputString(
      "Permanent Stock Component Parts",
      purpose == Purpose::kPredict ? "unknown" : formatted("%d", total.permanent));
  base_ListWin_OutputString("Number of Parts", formatted("%d", total.temporary + total.permanent));
  base_ListWin_OutputSep();
}

// All that the parts have, the older ones too.
void list_stock_components(const Tags& parts, bool permanent) {
  for (const Tag part : parts) {
    for (const Tag child : children_of(part)) {
      if (ROUTE_is_stock_component_part(child) &&
          ROUTE_stock_is_component_permanent(child) == permanent) {
        base_ListWin_OutputLine(PART_ask_filename_of_part(child));
      }
    }
  }
}

// The folder is only printed here. The conversion does not get it as an argument; the dialog
// stores it in the preferences whenever the field changes.
void UI_ROUTE_run_stock_conversion(const std::string& folder, Purpose purpose) {
  const ListingDevice listing;
  list_options(folder, purpose);

  Conversion total;
  Tags converted;
  for (const Tag part : parts_to_convert()) {
    const Conversion made = convert_part(part, purpose);
    // A part without a new component gets no section and stays out of the converted ones, so its
    // older components are not listed either.
    if (made.temporary == 0 && made.permanent == 0) continue;
    list_part(part, made, purpose);
    converted.push_back(part);
    total.temporary += made.temporary;
    total.permanent += made.permanent;
  }
  list_totals(total, purpose);

  // A prediction creates nothing, so what follows are components that exist already, and a heading
  // with "Created" would be untrue.
  const bool with_headings = purpose == Purpose::kConvert;
  if (with_headings && total.permanent != 0)
    base_ListWin_OutputLine("Listing of Permanent Parts Created");
  list_stock_components(converted, /*permanent=*/true);
  if (with_headings && total.temporary != 0)
    base_ListWin_OutputLine("Listing of Temporary Parts Created");
  list_stock_components(converted, /*permanent=*/false);
}

// The text field works on the caller's folder, so the caller holds the last entry once the dialog
// closes.
Response ask_options(std::string& folder) {
  Dialog dialog{
      .title = kTitle,
      .cue = "Specify conversion options",
      .items = {item::text(kFolderLabel, folder).on_change([&] {
                  ROUTE_set_prefs_stock_folder(folder);
                }),
                item::toggle(kReservationsLabel, options.reservations),
                item::toggle(kSubcomponentsLabel, options.subcomponents),
                item::toggle(kPermanentLabel, options.permanent),
                item::button("Predict Results",
                             [&] { UI_ROUTE_run_stock_conversion(folder, Purpose::kPredict); })},
  };
  return mtDialogExtended(dialog);
}

}  // namespace

std::optional<Response> UI_ROUTE_convert_stock_to_components() {
  // Comes before the mark is set, so this way out has nothing to take back.
  if (PART_ask_enforce_piece_part(CONTEXT_ask_work_part())) {
    mtErrorDialog(localized("DialogTitleString_2", "Convert To Stock As Components"),
                  localized("DialogTitleString_1", "Cannot add components to enforced piece part"));
    return std::nullopt;
  }

  // Set before the dialog opens, so that whatever is done from within it, such as a new folder
  // preference, comes after the mark.
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kTitle);
  std::string folder = ROUTE_ask_prefs_stock_folder();
  const Response response = ask_options(folder);
  if (response == Response::kOk) {
    UI_ROUTE_run_stock_conversion(folder, Purpose::kConvert);
  } else {
    UNDO_KX_delete_to_mark(mark);
  }
  // Runs whatever the response was, once the conversion or the way back to the mark is done.
  UI_ROUTE_set_stock_component_button_availability(buttons::kRenameStock);
  return response;
}
