// Choosing the down direction, the default stocks, their anchor, the elbow and the discipline.
#include "stock/preferences/preference_commands.h"

#include "framework/services/active_run.h"
#include "framework/services/companions.h"
#include "framework/services/part_load_error.h"
#include "host/geometry/directions.h"
#include "host/journal/preferences.h"
#include "host/journal/route_manager.h"
#include "host/journal/runs.h"
#include "host/journal/stock.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/anchors.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/routing/stock_data.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/ui/dialog.h"
#include "host/ui/direction_tool.h"
#include "host/ui/messages.h"

namespace {

using namespace VQOpen::Preferences;
using KXS::Routing::ReuseLibraryDatabase;
using KXS::System::L10N::Localize;

// Fills both halves of `choice`, the library entry and the applied characteristics, in place. The
// callers here pass a local variable, so that a selection can still be refused before it counts.
// False ends the caller's work with nothing stored.
bool choose_from_library(LibraryKind kind, LibraryChoice& choice) {
  return UI_ROUTE_ask_rovatcomp_functions().ChoosePart(kind, choice.entry, choice.applied);
}

// The default branch serves the default stock as well as the kinds that have no title of their
// own.
const char* failure_title(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::kFillerStock:
      return "Assign Filler Stock Error";
    case LibraryKind::kSpaceReservation:
      return "Assign Space Reservation Stock Error";
    case LibraryKind::kOverstock:
      return "Assign Overstock Error";
    default:
      return "Assign Stock Error";
  }
}

// The stock data is fetched under the anchor and style preferred at the moment, and only tested
// for null: the call proves that the stock can be loaded before the choice is accepted. The error
// raised here is caught in route_prefs_choose_stock.
void load_stock_data(const CharxMap& stock) {
  const Tag stock_data =
      ROUTE_RetrieveStockData(stock, ROUTE_ask_prefs_stock_anchor(), ROUTE_ask_prefs_stock_style());
  if (stock_data == kNullTag) ERROR_raise(ErrorCode::kRouteNoStockData, "No Stock Data Found!");
}

// An anchor that has no name is given one for good.
Labels name_anchors(const Tags& anchors) {
  // Names keep the order of `anchors`, one for each, because ask_for_anchor relies on positions.
  // Only nameless anchors advance the counter: names "A", "", "" come out as "A",
  // "UNNAMED_ANCHOR_1", "UNNAMED_ANCHOR_2".
  Labels names;
  int unnamed = 0;
  for (const Tag anchor : anchors) {
    if (ROUTE_ask_anchor_name(anchor).empty()) {
      KXS::Attr::UserName::Set(anchor, formatted("UNNAMED_ANCHOR_%d", ++unnamed));
    }
    // Asked for again after the naming, so the list shows what the anchor itself now answers.
    names.push_back(ROUTE_ask_anchor_name(anchor));
  }
  return names;
}

// The empty name for "<None>"; nothing when the user makes no choice.
std::optional<std::string> ask_for_anchor(const Tags& anchors) {
  // No dialog opens without anchors. The empty name is an answer all the same, and the caller
  // stores it.
  if (anchors.empty()) {
    mtStatusArea("No anchor found.  (0, 0, 0) will be used");
    return "";
  }
  constexpr int kList = 0;
  Labels lines = name_anchors(anchors);
  // The extra first line moves each anchor down by one, so a selected position indexes `lines`
  // directly. With anchors P and Q the lines are "<None>", P, Q, and position 2 gives Q. Position
  // 0 is turned into the empty name below.
  lines.insert(lines.begin(), "<None>");
  Dialog dialog{.title = "Select Anchor",
                .cue = "Select anchor by name",
                .items = {item::single_list("Available Anchors", lines)}};
  if (mtDialogExtended(dialog) != Response::kOk) return std::nullopt;

  const std::vector<int> selected = mtQueryList(dialog, kList).selected_positions;
  // OK with no line selected counts as no choice, just like leaving the dialog another way.
  if (selected.empty()) return std::nullopt;
  return selected.front() == 0 ? "" : lines[selected.front()];
}

// Goes from the part number in the elbow's characteristics to the library node that carries it,
// and stores that node's identifier. When the number is missing, or no node has it, the identifier
// stored earlier stays.
void write_default_elbow_node(const CharxMap& elbow) {
  const std::string number = ROUTE_FindPartNumberInCharx(elbow);
  if (number.empty()) return;
  const auto& parts = ReuseLibraryDatabase::Get().GetPartRoot();
  if (const auto* node = parts.FindByCharacteristic(charx_title::kPartNumber, number)) {
    journaled<RoutingPart>().SetDefaultElbowNodeIdentifier(node->GetIdentifier());
  }
}

// The run was made under another discipline.
void deactivate_run() {
  const Tag run = active_run_in_work_part();
  // Without an active run there is nothing to switch off, and the user gets no message.
  if (run == kNullTag) return;
  journaled<VQOpen::Routing::Run>().MakeInactive(run);

  constexpr char kContext[] = "Preferences->Routing->Discipline";
  // The localized text still contains its %s; the run's id is filled in when the message is put
  // together below.
  const std::string reason = Localize(
      "RoutePreferenceMakeActiveRunNotActiveMessage1",
      "Routing Discipline selected may not be compatible with active run: \"%s\"", kContext);
  const std::string outcome = Localize("RoutePreferenceMakeActiveRunNotActiveMessage2",
                                       "Run has been made inactive", kContext);
  mtErrorDialog(
      Localize("RoutePreferenceMakeActiveRunNotActiveTitle", "Routing Preference", kContext),
      formatted(reason, KXS::Routing::GetRunId(run)) + '\n' + outcome);
}

}  // namespace

bool route_prefs_set_down_direction() {
  constexpr Vec3 kDown{0, 0, -1};
  const Tag preferred = ROUTE_ask_prefs_down_dir();
  // A preferred direction that is no longer alive cannot be asked for its vector, so the tool then
  // starts from negative Z.
  const Vec3 initial = RM_ask_alive_state(preferred) ? DIRR_ask_direction(preferred) : kDown;

  DirectionTool tool = UI_DIRR_init_options();
  const auto [response, direction] = UI_DIRR_construct(tool, initial);
  // Cancel is the only answer that gives false and so closes the preferences dialog too. Leaving
  // the tool without a direction gives true and keeps the stored one.
  if (response == Response::kCancel) return false;
  if (direction == kNullTag) return true;
  if (SO_is_so(direction)) SO_delete_parms(direction);
  journaled<VQOpen::Routing::RouteManager>().SetDownDirection(CONTEXT_ask_work_part(), direction);
  return true;
}

bool route_prefs_choose_stock(LibraryKind kind, LibraryChoice& choice) {
  // The user edits a copy. The caller's choice is overwritten only after the stock data has loaded
  // and the anchor has been cleared, so a failure in either leaves it alone.
  LibraryChoice chosen = choice;
  if (!choose_from_library(kind, chosen)) return false;

  const bool is_default_stock = kind == LibraryKind::kStock;
  // Overstock is refused for the default stock only. The answer is still true, because a refusal
  // is not a cancel and the preferences dialog should stay.
  if (is_default_stock && ROUTE_DescribesOverstock(chosen.entry)) {
    mtErrorDialog("Default Stock", "Default stock cannot be overstock.");
    return true;
  }
  try {
    // Loading comes first: if it raises, the anchor preference is still the one that goes with the
    // former stock.
    load_stock_data(chosen.entry);
    journaled<RoutingStock>().SetStockAnchor("");
    choice = chosen;
  } catch (const std::exception& error) {
    const ErrorCode code = KXS::Error::Severe::Convert(error).askCode();
    // The failure ends here as a message that names the chosen entry; the function goes on and
    // answers true.
    UI_ROUTE_report_part_load_error(code, failure_title(kind), chosen.entry);
  }
  // Placed after the catch, so the stocks of the work part are refreshed after a failed load as
  // well as after a successful one.
  if (is_default_stock) {
    journaled<VQOpen::Routing::StockCollection>().Refresh(CONTEXT_ask_work_part());
  }
  return true;
}

bool can_choose_anchor(const CharxMap& stock) {
  if (stock.empty()) return false;
  const Tag stock_data = ROUTE_FindStockData(stock);
  // Stock whose data is not found gives true, since its anchors are not known yet. Only data that
  // is there and lists no anchors rules a choice out.
  return stock_data == kNullTag || !ES_ROUTE_ask_stock_data_anchors(stock_data).empty();
}

void route_prefs_choose_anchor(const CharxMap& stock) {
  const Tag stock_data = ROUTE_FindStockData(stock);
  if (stock_data == kNullTag) return;
  // This tests whether there is an answer, not whether the name is empty. The empty name from
  // "<None>" is stored and so clears the anchor, while no answer leaves it as it was.
  if (const auto name = ask_for_anchor(ES_ROUTE_ask_stock_data_anchors(stock_data))) {
    journaled<RoutingStock>().SetStockAnchor(*name);
  }
}

void route_prefs_specify_default_elbow() {
  AppView* view = ROUTE_ask_current_app_view();
  // Kept because the view's descriptor is replaced further down, while the environment update
  // still needs the old one.
  const CharxMap former = ROUTE_AskDefaultElbowPartDescriptor(view);
  LibraryChoice elbow{.entry = former};
  if (!choose_from_library(LibraryKind::kDefaultElbow, elbow)) return;

  // Comes before the first write, so a refused table leaves the view, the environment and the
  // default elbow node untouched.
  if (!ROUTE_FindByTitleInCharx(elbow.entry, charx_title::kElbowAngle)) {
    mtErrorDialog("Default Elbow",
                  {"The specified part table does not contain an ELBOW_ANG column.",
                   "Specify a part table that does contain an ELBOW_ANG column,\n"
                   "or add an ELBOW_ANG column to this part table\n"
                   "that lists the elbow angles for each member."});
    return;
  }
  ROUTE_UpdateCharxEnvironment(LibraryKind::kPart, former);
  ROUTE_EditCharxEnvironment(LibraryKind::kDefaultElbow, elbow.applied);
  ROUTE_SetDefaultElbowPartDescriptor(view, elbow.entry);
  write_default_elbow_node(elbow.entry);
}

void route_prefs_change_discipline(int discipline) {
  const auto preferences = journaled<RoutingApplicationView>();
  // Clearing the discipline clears the specification with it and ends here: the active run stays
  // active and the change is not announced.
  if (discipline == kNoDiscipline) {
    preferences.SetCurrentDiscipline("");
    preferences.SetCurrentSpecification("");
    return;
  }
  AppView* view = ROUTE_ask_current_app_view();
  preferences.SetCurrentDiscipline(ROUTE_ask_app_view_discipline(view, discipline));
  // The library is asked for its specification only after the new discipline has been set.
  preferences.SetCurrentSpecification(ReuseLibraryDatabase::Get().GetSpecificationName());
  deactivate_run();
  // Fired last, so that whatever responds to it finds the new discipline and specification in
  // place and the former run already inactive.
  ROUTE_disc_changed_reason().fire(view);
}
