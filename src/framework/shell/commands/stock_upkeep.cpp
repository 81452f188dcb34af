// Replace Stock, Rename Stock, Copy Overstock and Recreate Stock Components.
#include "framework/shell/commands/stock_upkeep.h"

#include "framework/shell/commands/stock_browser.h"
#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/preselection.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/journal/stock.h"
#include "host/part/context.h"
#include "host/routing/stock.h"
#include "host/routing/stock_component_validator.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"

namespace {

using KXS::Error::Exception;
using VQOpen::Routing::RouteManager;

// Empty, after the user has been sent to the browser or told what to load.
TagSet gather_loaded_stocks(const Button& button, StockScope scope, StockBrowserMode mode) {
  const TagSet stocks = UI_ROUTE_gather_preselected_stocks(button, scope);
  if (stocks.empty()) open_stock_browser(mode);
  // A failed check drops the whole set, so a command works on all of the preselected stocks or on
  // none of them.
  return UI_ROUTE_check_set_stock_components_loaded(stocks, UI_ROUTE_ask_button_label(button))
             ? stocks
             : TagSet{};
}

// Called outside the try block of rename_stock, so a failure here leaves that command before any
// component has been renamed and with no mark to undo to.
MarkId set_rename_mark() {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, "Rename Stock");
  } catch (const Exception& error) {
    ERROR_raise(error.askCode(), "Failed to set undo mark");
  }
}

void rename_component(Tag stock) {
  const std::string name = KXS::Routing::GetComponentNameForRenameStock(stock);
  // An empty name leaves this component as it is, and the loop in rename_stock goes on to the next
  // stock.
  if (name.empty()) return;
  if (KXS::Routing::FittingOverstockUtils::IsFittingOverstock(stock)) {
    journaled<VQOpen::Routing::FittingOverstock>().RenameComponent(stock, name);
  } else {
    journaled<VQOpen::Routing::Stock>().RenameComponent(stock, name);
  }
}

// Decides how rename_stock ends after an error: for these two codes it shows a message and keeps
// what is done, for others it undoes everything and rethrows.
bool is_about_the_name(ErrorCode code) {
  return code == ErrorCode::kPartFileExists || code == ErrorCode::kPartFileNameNotValid;
}

void take_back_renaming(MarkId mark) {
  const auto session = journaled<VQOpen::Session>();
  // Holds the message for the step under way. It changes between the two calls, so the handler
  // reports the one that threw; when the undo fails, the mark is not deleted.
  const char* failure = "Error undoing to undo mark %d while renaming stock component.";
  try {
    session.UndoToMark(mark);
    failure = "Error deleting undo mark %d while renaming stock component";
    session.DeleteUndoMark(mark);
  } catch (const Exception& error) {
    ERROR_severe(error.askCode(), formatted(failure, mark));
  }
}

}  // namespace

void replace_stock(const Button& button, void (*replace)(Tags stocks)) {
  const TagSet stocks =
      gather_loaded_stocks(button, StockScope::kAlongSegments, StockBrowserMode::kReplace);
  // The callback is not run for an empty set, so it can count on at least one stock.
  if (!stocks.empty()) replace({stocks.begin(), stocks.end()});
}

void rename_stock(const Button& button) {
  const TagSet stocks =
      gather_loaded_stocks(button, StockScope::kWithFittingOverstock, StockBrowserMode::kRename);
  if (stocks.empty()) return;

  // One mark covers all the stocks, and it is set only once there is something to rename.
  const MarkId mark = set_rename_mark();
  try {
    // The first exception ends the loop. With three stocks and an invalid name for the second, the
    // first keeps its new name and the third is not asked about.
    for (const Tag stock : stocks) rename_component(stock);
  } catch (const Exception& error) {
    if (!is_about_the_name(error.askCode())) {
      take_back_renaming(mark);
      throw;
    }
    // The names that the user has given so far stay.
    mtErrorDialog(UI_ROUTE_ask_button_label(button), ERROR_decode(error.askCode()));
  }
}

void copy_overstock() {
  const auto session = journaled<VQOpen::Session>();
  MarkId mark = kNoMark;
  try {
    mark = session.SetUndoMark(MarkVisibility::kVisible, "Routing: Copy overstock");
  } catch (const Exception&) {
    return;  // What could not be undone is not done.
  }
  const KXS::UString message = journaled<RouteManager>().CopyOverstock(CONTEXT_ask_work_part());
  // No message means that the mark stays, so the user can undo the copy. With a message the mark
  // is deleted before the text is shown.
  if (message.empty()) return;
  session.DeleteUndoMark(mark);
  mtInformationDialog("Information", message);
}

void recreate_stock_components() {
  const KXS::UString message =
      journaled<RouteManager>().RecreateStockComponents(CONTEXT_ask_work_part());
  if (!message.empty()) mtInformationDialog("Information", message);
}
