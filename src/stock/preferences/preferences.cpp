// The Routing Preferences dialog: five pages of preferences of the application view and of the
// session. A button closes it, runs its command and opens it again.
#include "stock/preferences/preferences.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "framework/services/model_update.h"
#include "framework/services/subsets.h"
#include "host/journal/stock.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/info_text.h"
#include "host/routing/switches.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/ui/application_id.h"
#include "host/ui/block_commands.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "stock/preferences/curve_chaining.h"
#include "stock/preferences/preference_commands.h"
#include "stock/preferences/preference_values.h"

namespace {

using KXS::System::L10N::Localize;
using Items = std::vector<DialogItem>;

// Builds one dialog from five lists of items and runs it in a loop: a button without its own
// handler ends the dialog with its position as the response, respond_to() runs the matching
// command, and the dialog usually opens again on that button's page. The constants are positions
// in the joined list, so each must move with the items ahead of it. The fields share one
// PreferenceValues that lasts through all openings and goes to route_prefs_apply() on OK or Apply,
// while some entries and commands take effect at once.
enum Item {
  kPathsPage = 0,
  kCornerText = 5,
  kSetCorner = 6,
  kCurveChaining = 8,
  kSetDownDirection = 13,

  // The first page fills positions 0 to 17, its end item included. One more item there would shift
  // this constant and those after it by one.
  kStockPage = 18,
  kStockText = 20,
  kChooseStock = 21,
  kOverstockText = 23,
  kChooseOverstock = 24,
  kSpaceReservationText = 26,
  kChooseSpaceReservation = 27,
  kFillerStockText = 29,
  kChooseFillerStock = 30,
  kAnchorText = 34,
  kChooseAnchor = 35,
  kSpaceReservationAsComponents = 40,

  kPartsPage = 46,
  kSpecifiedLayer = 48,
  kPlacementMethod = 51,
  kPlacementAttribute = 52,
  kPlacementValue = 53,
  kElbowText = 54,
  kSpecifyDefaultElbow = 55,

  kPortLength = 61,
  kDisplayConnectedPorts = 62,

  kDisciplineInformation = 69,
};

// Kept outside the dialog, so that the next run of the command starts on the page last turned to.
int remembered_page = kPathsPage;

bool in_logical_routing() { return APP_is_current_application(ApplicationId::kLogicalRouting); }

// An empty label keeps the place of an item that the site has not asked to have back.
DialogItem if_restored(DialogItem hidden_function) {
  // Leaving out the two items that pass through here, at positions 37 and 64, would put
  // kDisciplineInformation two places off. The argument is built before this test, so
  // routing_levels() searches the work part even when its field is not shown.
  return KXS::Routing::EnvironmentVariable::IsRestoreVQ11HiddenFunctionsSet()
             ? std::move(hidden_function)
             : item::label("");
}

const char* name_of(UF_ROUTE_corner_pref_s::Type corner) {
  using enum UF_ROUTE_corner_pref_s::Type;
  switch (corner) {
    case kNone:
      return "None";
    case kBend:
      return "Bend";
    case kMiter:
      return "Miter";
    case kBendTable:
      return "Bend Table";
  }
  return "Unknown";
}

std::string corner_text() {
  // Twenty blanks, then the name right-aligned in twelve places: "Bend Table", with ten
  // characters, follows 22 blanks.
  return formatted("%-20.20s%12.12s", "", name_of(ROUTE_ask_prefs_corner_pref().type));
}

std::string anchor_text() {
  const std::string anchor = ROUTE_ask_prefs_stock_anchor();
  return anchor.empty() ? Localize("RoutePreferencNoneLabel", "None", "Preferences->Routing")
                        : anchor;
}

std::string elbow_text(const AppView& view) {
  const std::string elbow = ROUTE_ask_app_view_default_elbow_node_identifier(&view);
  return formatted(
      "Default Elbow : %s",
      elbow.empty() ? Localize("ElbowNodeLabel", "None", "Preferences->Routing") : elbow);
}

Labels stock_styles() {
  return {Localize("ChoiceOptions1", "Centerline", "Unknown"),
          Localize("ChoiceOptions2", "Simple", "Unknown"),
          Localize("ChoiceOptions3", "Detail", "Unknown")};
}

// Many objects share few levels: each level is hashed once it is known, and only the levels are
// sorted.
Labels routing_levels() {
  // Level 0 is offered even when no object has it.
  std::unordered_set<std::string> levels{"0"};
  for (const EntityType type : {EntityType::kStock, EntityType::kComponent}) {
    for (const Tag object : RM_cycle_entities_by_type(CONTEXT_ask_work_part(), type)) {
      levels.insert(ROUTE_ask_object_tile(object));
    }
  }
  levels.erase("");
  Labels sorted{levels.begin(), levels.end()};
  // Sorted as text, not as numbers: "10" comes before "2".
  std::ranges::sort(sorted);
  return sorted;
}

Labels discipline_choices(const AppView& view) {
  Labels choices = ROUTE_ask_app_view_disciplines(&view);
  // None takes the front, so the view's discipline 2 stands at 3 here; discipline() takes the 1
  // off again.
  choices.insert(choices.begin(), Localize("DisciplineLabels1", "None", "Preferences->Routing"));
  return choices;
}

// Items and handlers refer to members of this object, so it must stay where it was built; a copy
// would still work on the old one's values.
class PreferencesDialog {
 public:
  explicit PreferencesDialog(const AppView& view) : view_{view}, values_{read_preferences(view)} {
    // Pages are joined in the order of the constants in Item, since positions run on from page to
    // page.
    for (Items page :
         {paths_page(), stock_page(), parts_page(), display_page(), disciplines_page()}) {
      std::ranges::move(page, std::back_inserter(dialog_.items));
    }
    dialog_.on_start = [this] { refresh(); };
    // OK hands on the answer, false when a value was refused; Apply drops it.
    dialog_.on_ok = [this] { return route_prefs_apply(values_); };
    dialog_.on_apply = [this] { route_prefs_apply(values_); };
    dialog_.on_page_change = [this](int) {
      remembered_page = MT_ask_active_property_page(dialog_);
    };
    MT_set_active_property_page(dialog_, remembered_page);
  }

  // Each pass is one opening. values_ is not read again in between, so entries not yet applied
  // survive a button's command.
  void run() {
    while (respond_to(mtDialogExtended(dialog_))) {
    }
  }

 private:
  Items paths_page() {
    return {
        item::page("Paths"),
        item::label("Control Points"),
        item::toggle("Merge Duplicates", values_.merge_duplicates),
        item::separator(),
        item::label("Corner"),
        item::label(""),
        item::button("Set Corner"),
        item::separator(),
        item::button("Path Curve Chaining"),
        item::toggle("Confirm Branch Selection", values_.confirm_branch_selection),
        item::separator(),
        item::label("Fixed Length"),
        item::text("Stock Offset Expression", values_.stock_offset_expression).on_change([this] {
          enter_stock_offset_expression(values_);
        }),
        item::button("Set Down Direction"),
        item::separator(),
        item::toggle("Add Points to Spline on Subdivide", values_.add_points_on_subdivide),
        item::toggle("Create Tangent Splines", values_.create_tangent_splines),
        item::page_end(),
    };
  }

  Items stock_page() {
    // Electrical routing counts as physical too. Items that do not suit the application are hidden
    // or greyed rather than left out, which keeps the positions.
    const bool physical = !in_logical_routing();
    const bool electrical = APP_is_current_application(ApplicationId::kElectricalRouting);
    return {
        item::page("##16Stock").visible_if(!UI_ROUTE_is_5hx_subset_work_part()),
        item::label("##17Stock"),
        item::label(""),
        item::button("Choose Stock"),
        item::label("Overstock"),
        item::label(""),
        item::button("Choose Overstock"),
        item::label("Space Reservation Stock").visible_if(physical),
        item::label("").visible_if(physical),
        item::button("Choose Space Reservation Stock").visible_if(physical),
        item::label("Filler Stock").visible_if(electrical),
        item::label("").visible_if(electrical),
        item::button("Choose Filler Stock").visible_if(electrical),
        item::choice("Style", stock_styles(), values_.stock_style),
        item::separator(),
        item::label("Anchor"),
        item::label(""),
        item::button("Choose Anchor"),
        item::separator(),
        if_restored(item::text("Active Routing Level", values_.routing_level, routing_levels())),
        item::separator(),
        item::toggle("Stock as Components", values_.stock_as_components)
            .sensitive_if(physical)
            .on_change([this] { on_stock_as_components(); }),
        item::toggle("Space Reservation as Components", values_.space_reservation_as_components),
        item::text("Stock Component Folder", values_.stock_folder)
            .sensitive_if(physical)
            .on_change([this] { enter_stock_folder(values_); }),
        item::toggle("Delete Overstock along with Stock", values_.delete_overstock)
            .sensitive_if(physical),
        item::label("Space Reservation Stock Translucency"),
        item::scale("", values_.space_reservation_translucency, 0, 100),
        item::page_end(),
    };
  }

  Items parts_page() {
    // A reference into values_, as the items go on using these fields after this method returns.
    PreferredPortPlacement& placement = values_.port_placement;
    const auto update = [this] { update_sensitivity(); };
    return {
        item::page("Parts"),
        item::choice("Layer Options", {"##24Original", "##06Work", "As Specified"},
                     values_.layer_option)
            .on_change([this] { on_layer_option(); }),
        item::integer("Specified Layer", values_.specified_layer).on_change([this] {
          enter_specified_layer(values_);
        }),
        item::separator(),
        item::toggle("Use Preferred Port Placement", placement.enabled).on_change(update),
        item::choice("Method", {"Attribute", "Name"}, placement.method).on_change(update),
        item::text("Attribute", placement.attribute),
        item::text("Value", placement.value),
        item::label(""),
        item::button("Specify Default Elbow"),
        item::page_end(),
    };
  }

  Items display_page() {
    DisplayFlags& display = values_.display;
    return {
        item::page("Display"),
        item::toggle("Display Control Points", display.control_points),
        item::separator(),
        item::toggle("Display Ports", display.ports).on_change([this] { update_sensitivity(); }),
        item::real("Port Length", values_.port_length).on_change([this] {
          enter_port_length(values_);
        }),
        item::toggle("Display Connected Ports", display.connected_ports),
        item::separator(),
        if_restored(item::toggle("Display Segment Constraints", display.segment_constraints)),
        item::toggle("Display Anchors", display.anchors),
        item::page_end(),
    };
  }

  // The information button has its own handler, so it needs no case in respond_to().
  Items disciplines_page() {
    // A view without disciplines gives None alone, a size of 1, and the choice is greyed.
    const Labels choices = discipline_choices(view_);
    return {
        item::page("Disciplines"),
        item::label("Discipline"),
        item::button("Discipline Information", [this] { list_discipline(); })
            .with_icons({"information"}),
        item::choice("", choices, values_.discipline_choice)
            .sensitive_if(choices.size() > 1)
            .on_change([this] { on_discipline(); }),
        item::separator(),
        item::page_end(),
    };
  }

  // False ends the loop.
  bool respond_to(Response response) {
    if (response == Response::kOk || response == Response::kBack || response == Response::kCancel) {
      return false;
    }
    switch (static_cast<int>(response)) {
      case kSetCorner:
        UIFW_create_command("KXS::RoutingUI::CornerPreference");
        return reopen_on(kPathsPage);
      case kCurveChaining:
        // On Cancel the answer is false, which ends the preferences dialog as well; any other
        // response opens it again.
        return route_prefs_chain() != Response::kCancel && reopen_on(kPathsPage);
      case kSetDownDirection:
        return route_prefs_set_down_direction() && reopen_on(kPathsPage);
      case kChooseStock:
        return choose_stock(LibraryKind::kStock, values_.stock);
      case kChooseOverstock:
        return choose_stock(LibraryKind::kOverstock, values_.overstock);
      case kChooseSpaceReservation:
        return choose_stock(LibraryKind::kSpaceReservation, values_.space_reservation);
      case kChooseFillerStock:
        return choose_stock(LibraryKind::kFillerStock, values_.filler_stock);
      case kChooseAnchor:
        // Uses the stock now in the dialog, which may not be applied yet.
        route_prefs_choose_anchor(values_.stock.entry);
        return reopen_on(kStockPage);
      case kSpecifyDefaultElbow:
        route_prefs_specify_default_elbow();
        return reopen_on(kPartsPage);
      default:
        ERROR_assert(false, formatted("Unknown response %d", response));
        return true;
    }
  }

  bool choose_stock(LibraryKind kind, LibraryChoice& choice) {
    // The command works on the dialog's own entry, which refresh() shows at the next opening. If
    // it answers false, the loop ends.
    return route_prefs_choose_stock(kind, choice) && reopen_on(kStockPage);
  }

  // Always answers true, so that it can close a condition and keep the loop going.
  bool reopen_on(Item page) {
    MT_set_active_property_page(dialog_, page);
    return true;
  }

  // Shows what the commands may have changed.
  void refresh() {
    const auto show = [this](Item label, const std::string& text) {
      mtChangeItemLabel(dialog_, label, text);
    };
    // The page builders leave these labels empty. Corner, anchor and elbow are asked from the host
    // at each call; the stocks come from values_ and may not be applied yet.
    show(kCornerText, corner_text());
    show(kStockText, ROUTE_SetStringDataFromPart(values_.stock.entry));
    show(kOverstockText, ROUTE_SetStringDataFromPart(values_.overstock.entry));
    show(kSpaceReservationText, ROUTE_SetStringDataFromPart(values_.space_reservation.entry));
    show(kFillerStockText, ROUTE_SetStringDataFromPart(values_.filler_stock.entry));
    show(kAnchorText, anchor_text());
    show(kElbowText, elbow_text(view_));
    mtChangeItemSensitivity(dialog_, kChooseAnchor, can_choose_anchor(values_.stock.entry));
    update_sensitivity();
  }

  // Works the states out afresh from values_, so handlers must change the values before they call
  // it.
  void update_sensitivity() {
    const auto enable = [this](Item item, bool on) { mtChangeItemSensitivity(dialog_, item, on); };
    const PreferredPortPlacement& placement = values_.port_placement;
    enable(kSpaceReservationAsComponents, values_.stock_as_components && !in_logical_routing());
    enable(kSpecifiedLayer, values_.layer_option == LayerOption::kAsSpecified);
    enable(kPlacementMethod, placement.enabled);
    // With the method Name, the attribute is greyed and the value stays open; with the toggle off,
    // method, attribute and value are all greyed.
    enable(kPlacementAttribute,
           placement.enabled && placement.method == PreferredPortPlacement::Method::kAttribute);
    enable(kPlacementValue, placement.enabled);
    enable(kSpecifyDefaultElbow, discipline() != kNoDiscipline);
    enable(kPortLength, values_.display.ports);
    enable(kDisplayConnectedPorts, values_.display.ports);
    enable(kDisciplineInformation, discipline() != kNoDiscipline);
  }

  void on_stock_as_components() {
    // The dependent toggle is greyed next, so the user could not clear it; left on, it would still
    // reach route_prefs_apply().
    if (!values_.stock_as_components) values_.space_reservation_as_components = false;
    update_sensitivity();
  }

  void on_layer_option() {
    // Original, too, puts the work layer in the greyed field. If 12 was entered and the work layer
    // is 5, a change to Work stores 5, and going back to As Specified does not restore 12.
    if (values_.layer_option != LayerOption::kAsSpecified) {
      values_.specified_layer = base_Layer_AskWorkLayer();
    }
    update_sensitivity();
  }

  // Choice 0, None, gives -1, and choice 3 gives index 2.
  int discipline() const { return values_.discipline_choice - 1; }

  void on_discipline() {
    if (discipline() == ROUTE_ask_app_view_current_discipline(&view_)) return;
    route_prefs_change_discipline(discipline());
    mtChangeItemSensitivity(dialog_, kElbowText, discipline() != kNoDiscipline);
    // The change is made at once, not on OK, so texts asked from the view, such as the default
    // elbow, may now differ.
    refresh();
  }

  void list_discipline() const {
    std::string text;
    ROUTE_add_discipline_info(text, &view_, discipline());
    listUIaddLine(text);
  }

  const AppView& view_;
  // Declared before dialog_, so it is built first and destroyed last; the items refer to it.
  PreferenceValues values_;
  Dialog dialog_{.title = "Routing Preferences",
                 .cue = "Set routing preferences",
                 .navigation = {.apply = NavState::kSensitive}};
};

// Trying out a stock loads its data into the work part.
void drop_unused_stock_data() {
  journaled<VQOpen::Routing::StockDataCollection>().DeleteUnused(CONTEXT_ask_work_part());
}

}  // namespace

void route_preferences() {
  const HelpContext help{"route_preferences"};
  const AppView* view = ROUTE_ask_current_app_view();
  // Without a view nothing is opened or tidied up.
  if (!view) {
    mtErrorDialog("VQ/Routing", ERROR_decode(ErrorCode::kRouteNoApplicationView));
    return;
  }
  // The dialog is a temporary inside the first function, so it is gone before unused stock data is
  // deleted; the update comes after both.
  tidy_afterwards([&view] { PreferencesDialog{*view}.run(); }, drop_unused_stock_data);
  update_to_newest_mark();
}
