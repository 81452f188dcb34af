// Wiring Preferences: the default harness name, terminals, automatic assignment, placement and
// routing, highlighting, fill calculation, the navigators' files and logical association, as the
// current application view holds them. OK and Apply write them back in a fixed order; a value that
// fails its check stops the writing there, and what was written before it stays.
#include "electrical/wiring_preferences.h"

#include <array>
#include <cctype>

#include "framework/services/button_ids.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/quorex_bundles.h"
#include "host/siblings/pdm.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/help.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "host/ui/application_id.h"
#include "host/ui/dialog.h"
#include "host/ui/menubar.h"
#include "host/ui/messages.h"
#include "host/ui/selection_scope.h"

namespace {

using namespace buttons;
using KXS::Routing::Electrical::ListType;
using KXS::Routing::Electrical::QuorexBundleDataManager;
using KXS::System::L10N::Localize;

// Loads the settings of an application view into one set of values, lets the dialog edit that set,
// and writes it back on OK or Apply. The dialog object owns the values, and its items are bound to
// them; its callbacks change values and sensitivities but not the view. Writing is a chain of
// steps in which a failed check ends the rest. The step for the navigator columns also refreshes
// the menubar, which reads its state from the current view.
constexpr const char* kLocalContext = "Routing:Wiring:Preferences";
// Stands for an empty column heading in the dialog. read_values() puts it in and
// match_by_attribute() refuses it, so it is not written to the view as a heading.
constexpr const char* kNoHeading = "<NONE>";

// In dialog order; the groups' titles and the separators keep their places.
enum Item {
  // The numbers are positions in the list that items() returns, counted from 0 with labels and
  // separators included. Adding or removing an item there shifts all that follow it, and the
  // sensitivity calls would then reach the wrong fields.
  kGeneral = 0,
  kHarnessName = 1,
  kCreateTerminals = 3,
  kSolidOnTerminalSegment = 4,
  kMatchBy = 7,
  kColumnHeading = 8,
  kAttributeTitle = 9,
  kPerformFill = 21,
  kAlternatePaths = 22,
  kBundlesOnRead = 24,
  kExportStandAlone = 35,
  kFilterFormatFile = 36,
};

// The options of "Match By", first to last.
enum class MatchChoice { kAttribute = 0, kComponentName = 1, kFileName = 2 };
// The view keeps this choice as a boolean, where true is the pin level; read_values() and
// routing_and_display() convert it.
enum class RouteLevelChoice { kPinLevel = 0, kComponentLevel = 1 };

// The menubar's buttons that edit the route list's data by hand. 25650 is registered by no button
// here, and is tolerated as such.
constexpr ButtonId kColumnEditButtons[] = {
    kCreateComponents, kEditCutLength,         kEditComponents, kCreateConnection,
    kEditConnection,   kAssignStockConnection, 25650,
};

bool work_part_has_quorex_bundles() {
  // A work part without a bundle manager counts as having no bundles.
  const auto manager = QuorexBundleDataManager::GetQuorexBundleDataManager(CONTEXT_ask_work_part());
  return manager && manager->AreQuorexBundleStocksPresent();
}

bool quorex_integration_active() {
  // Either condition is enough: bundles already in the work part switch the integration on even
  // where the customer default is off or not set.
  return ask_customer_default_bool("RTE_ElectricalEnableQuorexDirectIntegration").value_or(false) ||
         work_part_has_quorex_bundles();
}

std::string work_part_file_name() { return PART_ask_filename_of_part(CONTEXT_ask_work_part()); }

std::string default_harness_name(const AppView& view) {
  // A name stored in the view comes first. Otherwise one is derived from the work part's file
  // name, by decoding its number when the manager is active and by taking the simple name when it
  // is not. The derived name reaches the view only when the dialog's values are applied.
  std::string name = ROUTE_ask_app_view_default_harness_name(&view);
  if (!name.empty()) return name;
  if (RTENV_ask_kxmanager_active()) {
    return KXMGR_decode_part_filename(work_part_file_name()).number;
  }
  return CFI_get_simple_name(work_part_file_name());
}

std::string default_filter_format_file(const AppView& view) {
  std::string name = ROUTE_ask_app_view_default_filter_format_filename(&view);
  if (!name.empty()) return name;
  // For a work part whose simple name is "door" this gives "filter_format_door.xml". The fixed
  // parts mean that the field does not open empty.
  return "filter_format_" + CFI_get_simple_name(work_part_file_name()) + ".xml";
}

Labels column_headings() {
  // The placeholder leads the list so that a view without a heading has an entry to show.
  Labels headings{kNoHeading};
  for (const auto& field : ELEC_get_list_display_orders(ListType::kComponents)) {
    headings.push_back(field.title);
  }
  return headings;
}

MatchChoice choice_of(ComponentMatch method) {
  switch (method) {
    case ComponentMatch::kAttribute:
      return MatchChoice::kAttribute;
    case ComponentMatch::kComponentName:
      return MatchChoice::kComponentName;
    case ComponentMatch::kFileName:
      return MatchChoice::kFileName;
  }
  // Reached by a stored method outside the three enumerators, which is then shown as the file
  // name.
  return MatchChoice::kFileName;
}

// Letters, digits, blanks and underscores, and a letter or digit first.
bool is_valid_attribute_title(const std::string& title) {
  // The cast matters because std::isalnum is undefined for negative values, which a plain char can
  // hold for bytes above 0x7F.
  const auto is_alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  // "REF 2" and "2_REF" pass; an empty title, "_REF" and "$REF" do not. Testing for empty first
  // keeps front() from being called on an empty string.
  if (title.empty() || !is_alnum(title.front())) return false;
  return std::ranges::all_of(title, [&](char c) { return is_alnum(c) || c == ' ' || c == '_'; });
}

// What the dialog shows and edits, read from the view when it opens.
struct WiringValues {
  // read_values() sets these fields with designated initialisers, which C++ requires in
  // declaration order, so a new field must take the same place in both.
  std::string harness_name;
  TerminalCreation create_terminals = TerminalCreation::kAll;
  bool solid_on_terminal_segment = false;
  MatchChoice match_by = MatchChoice::kFileName;
  std::string column_heading;
  std::string attribute_title;
  bool show_place_part_dialog = false;
  bool show_specify_item_dialog = false;
  bool report_errors = false;
  bool highlight_stock = false;
  bool highlight_wire_path = false;
  int bundle_color = 0;
  bool delete_sr_stock_on_route = false;
  bool perform_fill = false;
  bool alternate_paths = false;
  bool allow_overfill = false;
  bool bundles_on_read = false;
  RouteLevelChoice route_level = RouteLevelChoice::kPinLevel;
  StockStyle stock_style = StockStyle::kCenterline;
  bool import_from_marlistra = false;
  bool record_netlist_history = false;
  bool export_format_in_legacy_file = false;
  bool export_stand_alone = false;
  std::string filter_format_file;
  bool allow_column_edit = false;
  bool automatic_execution = false;
  bool suppress_targets = false;
};

WiringValues read_values(const AppView& view) {
  // One reading of the flags serves both the bundle and the column edit settings below.
  const ElectricalViewFlags flags = ROUTE_ask_app_view_electrical_flags(&view);
  const std::string heading = ROUTE_ask_app_view_component_match_column_heading(&view);
  // Some values differ from what the view stores. The two logical association settings are kept
  // there as "disable" and are inverted here, and bundles on read also shows as on when the work
  // part already holds such bundles, whatever the flag says.
  return {
      .harness_name = default_harness_name(view),
      .create_terminals = ROUTE_ask_app_view_create_terminals(&view),
      .solid_on_terminal_segment = ROUTE_ask_app_view_solid_on_termseg(&view),
      .match_by = choice_of(ROUTE_ask_app_view_component_match_method(&view)),
      .column_heading = heading.empty() ? kNoHeading : heading,
      .attribute_title = ROUTE_get_app_view_component_match_component_attribute_title(&view),
      .show_place_part_dialog = ROUTE_ask_app_view_show_pp_dialog(&view),
      .show_specify_item_dialog = ROUTE_ask_app_view_show_si_dialog(&view),
      .report_errors = ROUTE_ask_app_view_report_errors(&view),
      .highlight_stock = ROUTE_ask_app_view_highlight_stock(&view),
      .highlight_wire_path = ROUTE_ask_app_view_highlight_wire_path(&view),
      .bundle_color = ROUTE_ask_app_view_bundle_color(&view),
      .delete_sr_stock_on_route = ROUTE_ask_app_view_delete_sr_stock_on_route(&view),
      .perform_fill = ROUTE_ask_app_view_perform_fill_calculation(&view),
      .alternate_paths = ROUTE_ask_app_view_find_alternate_path_for_auto_route(&view),
      .allow_overfill = ROUTE_ask_app_app_view_allow_overFill(&view),
      .bundles_on_read = flags.create_bundles_on_read || work_part_has_quorex_bundles(),
      .route_level = ROUTE_ask_app_view_auto_route_level_option(&view)
                         ? RouteLevelChoice::kPinLevel
                         : RouteLevelChoice::kComponentLevel,
      .stock_style = ROUTE_ask_app_view_auto_route_stock_style_option(&view),
      .import_from_marlistra = ROUTE_ask_app_view_import_data_from_zle(&view),
      .record_netlist_history = ROUTE_ask_app_view_record_netlist_history(&view),
      .export_format_in_legacy_file = ROUTE_ask_app_view_export_format_in_legacy_file(&view),
      .export_stand_alone = ROUTE_ask_app_view_export_filter_format_standalone(&view),
      .filter_format_file = default_filter_format_file(view),
      .allow_column_edit = flags.allow_navigator_column_edit,
      .automatic_execution = !ROUTE_ask_app_view_disable_auto_logical_association(&view),
      .suppress_targets = !ROUTE_ask_app_view_disable_suppression_of_target_components(&view),
  };
}

// Each step writes its settings; a step that answers false stops the apply.
class WiringApply {
 public:
  // Both arguments are held by reference, so an instance must not outlive them; the dialog makes a
  // temporary one for each OK or Apply.
  WiringApply(AppView& view, const WiringValues& values) : view_{view}, values_{values} {}

  bool run() {
    // Each && stops the chain at the first false, and the comma expressions let the steps without
    // a result count as true. With an empty filter file name, for example, the harness name,
    // routing and matching settings are already written, while columns, placement and bundles are
    // not touched.
    return harness_name() && (routing_and_display(), true) && match_method() &&
           (logical_association_and_files(), true) && filter_format_file() &&
           (navigator_columns(), true) && (placement_and_fill(), true) && bundles_on_read();
  }

 private:
  bool harness_name() {
    // Only an empty name is refused; a name made of blanks passes.
    if (values_.harness_name.empty()) {
      mtErrorDialog("Harness Name", "A Harness Name must be defined.");
      return false;
    }
    ROUTE_set_app_view_default_harness_name(&view_, values_.harness_name);
    return true;
  }

  void routing_and_display() {
    // Gives true for the pin level, the meaning that read_values() expects when it reads the
    // option back.
    ROUTE_set_app_view_auto_route_level_option(
        &view_, values_.route_level != RouteLevelChoice::kComponentLevel);
    ROUTE_set_app_view_auto_route_stock_style_option(&view_, values_.stock_style);
    ROUTE_set_app_view_create_terminals(&view_, values_.create_terminals);
    ROUTE_set_app_view_report_errors(&view_, values_.report_errors);
    ROUTE_set_app_view_highlight_stock(&view_, values_.highlight_stock);
    ROUTE_set_app_view_highlight_wire_path(&view_, values_.highlight_wire_path);
    ROUTE_set_app_view_solid_on_termseg(&view_, values_.solid_on_terminal_segment);
  }

  bool match_method() {
    // Only matching by attribute has more to check and can fail; the other two choices leave the
    // stored heading and title alone.
    switch (values_.match_by) {
      case MatchChoice::kAttribute:
        return match_by_attribute();
      case MatchChoice::kComponentName:
        ROUTE_set_app_view_component_match_method(&view_, ComponentMatch::kComponentName);
        return true;
      case MatchChoice::kFileName:
        ROUTE_set_app_view_component_match_method(&view_, ComponentMatch::kFileName);
        return true;
    }
    ERROR_internal("Impossible menu choice on set.");
  }

  // Both checks run, and each valid value is kept; a failure falls back to the file name.
  bool match_by_attribute() {
    // Collects the outcome instead of returning early, so one attempt can report both problems.
    // With no heading chosen and the title "REF", the title is stored, the method becomes the file
    // name and the result is false.
    bool valid = true;
    if (values_.column_heading == kNoHeading) {
      mtErrorDialog("Component List Column Heading",
                    "Component List Column Heading must be chosen from the option menu.");
      valid = false;
    } else {
      ROUTE_set_app_view_component_match_column_heading(&view_, values_.column_heading);
    }
    if (!is_valid_attribute_title(values_.attribute_title)) {
      mtErrorDialog("Component Attribute Title",
                    "Component Attribute Title may only contain\nletters, numbers, spaces, and "
                    "must not begin\nwith a dollar sign ($).");
      valid = false;
    } else {
      ROUTE_set_app_view_component_match_component_attribute_title(&view_, values_.attribute_title);
    }
    // On failure the view gets the file name method, but the values are const here, so the
    // dialog's own choice remains Attribute.
    ROUTE_set_app_view_component_match_method(
        &view_, valid ? ComponentMatch::kAttribute : ComponentMatch::kFileName);
    return valid;
  }

  void logical_association_and_files() {
    // The dialog speaks of enabling and the view of disabling, so both settings are inverted,
    // mirroring read_values().
    ROUTE_set_app_view_disable_auto_logical_association(&view_, !values_.automatic_execution);
    ROUTE_set_app_view_disable_suppression_of_target_components(&view_, !values_.suppress_targets);
    ROUTE_set_app_view_import_data_from_zle(&view_, values_.import_from_marlistra);
    ROUTE_set_app_view_record_netlist_history(&view_, values_.record_netlist_history);
    ROUTE_set_app_view_export_format_in_legacy_file(&view_, values_.export_format_in_legacy_file);
    ROUTE_set_app_view_export_filter_format_standalone(&view_, values_.export_stand_alone);
  }

  bool filter_format_file() {
    // This check applies even when stand-alone export is off and the field is insensitive.
    if (values_.filter_format_file.empty()) {
      mtErrorDialog("Filter/Format File Name", "A filter/format file must be defined.");
      return false;
    }
    ROUTE_set_app_view_default_filter_format_filename(&view_, values_.filter_format_file);
    return true;
  }

  void navigator_columns() {
    // The flags are read afresh and one is changed, so that the others in the structure keep their
    // values.
    ElectricalViewFlags flags = ROUTE_ask_app_view_electrical_flags(&view_);
    flags.allow_navigator_column_edit = values_.allow_column_edit;
    ROUTE_set_app_view_electrical_flags(&view_, flags);
    // Must follow the setter above, because the update reads the flag from the current view and
    // would otherwise show the old state.
    UI_ROUTE_ELEC_update_menubar_buttons();
  }

  void placement_and_fill() {
    ROUTE_set_app_view_bundle_color(&view_, values_.bundle_color);
    ROUTE_set_app_view_show_pp_dialog(&view_, values_.show_place_part_dialog);
    ROUTE_set_app_view_show_si_dialog(&view_, values_.show_specify_item_dialog);
    ROUTE_set_app_view_delete_sr_stock_on_route(&view_, values_.delete_sr_stock_on_route);
    ROUTE_set_app_view_perform_fill_calculation(&view_, values_.perform_fill);
    ROUTE_set_app_view_find_alternate_path_for_auto_route(&view_, values_.alternate_paths);
    ROUTE_set_app_view_allow_overFill(&view_, values_.allow_overfill);
  }

  bool bundles_on_read() {
    // Reading again picks up the column edit flag that navigator_columns() has just written; a
    // copy taken before that step would undo it.
    ElectricalViewFlags flags = ROUTE_ask_app_view_electrical_flags(&view_);
    flags.create_bundles_on_read = values_.bundles_on_read;
    ROUTE_set_app_view_electrical_flags(&view_, flags);
    // As the last link of the chain, this is the answer of run() when the earlier checks have
    // passed.
    return true;
  }

  AppView& view_;
  const WiringValues& values_;
};

class WiringPreferencesDialog {
 public:
  // The values are read before items() binds to them, and they are declared ahead of the dialog
  // for the same reason. The callbacks capture this object, so it must not be moved or copied once
  // built.
  explicit WiringPreferencesDialog(AppView& view) : view_{view}, values_{read_values(view)} {
    dialog_.title = "Wiring Preferences";
    dialog_.cue = "Edit wiring preferences";
    dialog_.items = items();
    dialog_.navigation.apply = NavState::kSensitive;
    dialog_.on_start = [this] { start(); };
    // OK hands the outcome of the writing back to the dialog, while Apply below ignores it; the
    // user learns of a failure there from the error message.
    dialog_.on_ok = [this] { return WiringApply{view_, values_}.run(); };
    dialog_.on_apply = [this] { WiringApply{view_, values_}.run(); };
  }

  int run() {
    // Stays in scope until the dialog has returned, so the help topic covers its whole run.
    const HelpContext help{"route_wiring_preferences"};
    // Anything other than Back and Cancel is reported as 2, not just OK.
    switch (mtDialogExtended(dialog_)) {
      case Response::kBack:
        return 0;
      case Response::kCancel:
        return 1;
      default:
        return 2;
    }
  }

 private:
  std::vector<DialogItem> items() {
    // Decides whether the fill calculation toggle can be changed; outside the electrical
    // application its value is still shown and written back as read.
    const bool electrical = APP_is_current_application(ApplicationId::kElectricalRouting);
    return {
        item::label("##69General"),
        item::text("Default Harness Name", values_.harness_name),
        item::separator(),
        item::choice("Create Terminals", {"All", "Listed", "Routed"}, values_.create_terminals),
        item::toggle("Display Solid on Terminal Segment", values_.solid_on_terminal_segment)
            .insensitive(),
        item::separator(),
        item::label("Auto Assignment Method"),
        item::choice("Match By", {"Attribute", "Component Name", "File Name"}, values_.match_by)
            .on_change([this] { match_by_changed(); }),
        item::text("Component List Column Heading", values_.column_heading, column_headings()),
        item::text("Component Attribute Title", values_.attribute_title),
        item::separator(),
        item::toggle("Show Place Part Dialog on Auto Place ", values_.show_place_part_dialog),
        item::toggle("Show Specify Item Dialog on Auto Place ", values_.show_specify_item_dialog),
        item::separator(),
        item::toggle("Report Routing Errors", values_.report_errors),
        item::toggle("Highlight Wire Stock", values_.highlight_stock),
        item::toggle("Highlight Wire Path", values_.highlight_wire_path),
        item::separator(),
        item::label("Bundle Color"),
        item::integer("", values_.bundle_color),
        item::toggle("Delete Space Reservation Stock on Route", values_.delete_sr_stock_on_route),
        item::toggle(localized("PerformFillCalculationTitle",
                               "Perform Fill Calculations when Routing Connections"),
                     values_.perform_fill)
            .sensitive_if(electrical)
            .on_change([this] { perform_fill_changed(); }),
        item::toggle(localized("FindAlternatePathsForAutoRouteTitle",
                               "Auto-route using Alternate Paths for Overfills"),
                     values_.alternate_paths)
            .sensitive_if(values_.perform_fill),
        item::toggle(localized("AllowOverfillTitle", "Allow Overfill"), values_.allow_overfill),
        item::toggle(localized("CreateBundleOnSolidsTitle", "Create Bundles on Read from Quorex"),
                     values_.bundles_on_read)
            .sensitive_if(quorex_integration_active())
            .on_change([this] { bundles_on_read_changed(); }),
        item::separator(),
        item::label("Navigators"),
        item::label("Automatic Route"),
        item::choice("Route Level", {"Pin Level", "Component Level"}, values_.route_level),
        item::choice("Stock Style", {"Centerline", "Simple"}, values_.stock_style),
        item::separator(),
        item::label("Import and Export"),
        item::toggle("Import Data from Marlistra", values_.import_from_marlistra),
        item::toggle("Record Netlist History", values_.record_netlist_history),
        item::toggle("Export Format with Legacy Files", values_.export_format_in_legacy_file),
        item::toggle("Export XML File Stand Alone", values_.export_stand_alone).on_change([this] {
          export_stand_alone_changed();
        }),
        item::text("File Name", values_.filter_format_file),
        item::separator(),
        item::toggle("Allow Edit of Navigator Column Data", values_.allow_column_edit),
        item::separator(),
        item::label("Logical Associations"),
        item::toggle("Automatic Execution", values_.automatic_execution),
        item::toggle("Suppress Target Components", values_.suppress_targets),
    };
  }

  static std::string localized(std::string_view key, std::string_view english) {
    return Localize(key, english, kLocalContext);
  }

  void start() {
    // Sets the sensitivities that items() leaves open, from the values just loaded. The one for
    // alternate paths is already settled there by the fill value.
    match_by_changed();
    export_stand_alone_changed();
  }

  void match_by_changed() {
    // The range is tested on the number because an enum variable can hold a value that matches no
    // enumerator.
    const int choice = static_cast<int>(values_.match_by);
    if (choice < 0 || choice > static_cast<int>(MatchChoice::kFileName)) {
      ERROR_internal("Impossible menu choice.");
    }
    // The heading and the title matter only when matching by attribute. They become insensitive
    // for the other choices but keep their contents, so switching back brings them up again.
    const bool by_attribute = values_.match_by == MatchChoice::kAttribute;
    mtChangeItemSensitivity(dialog_, kColumnHeading, by_attribute);
    mtChangeItemSensitivity(dialog_, kAttributeTitle, by_attribute);
  }

  void perform_fill_changed() {
    // Alternate paths depend on the fill calculation, so switching that off clears them as well;
    // otherwise an insensitive toggle could still be written as on. Switching fill on again does
    // not restore the earlier choice.
    if (!values_.perform_fill) values_.alternate_paths = false;
    mtChangeItemSensitivity(dialog_, kAlternatePaths, values_.perform_fill);
  }

  // Bundles that Quorex owns are there to stay while the work part holds them.
  void bundles_on_read_changed() {
    // Switching on is accepted at once, and so is switching off when the work part holds no such
    // bundles. Only switching off with bundles present goes on to the warning and is reversed.
    if (values_.bundles_on_read || !work_part_has_quorex_bundles()) return;
    mtWarningDialog(localized("TurnOFFWiringPrefMsgTitle", "Routing Wiring Preferences"),
                    ERROR_decode_translated(ErrorCode::kRouteAutoRouteNotSupportedHere));
    values_.bundles_on_read = true;
  }

  void export_stand_alone_changed() {
    // The file name can be edited only while stand-alone export is on; its text is kept either
    // way.
    mtChangeItemSensitivity(dialog_, kFilterFormatFile, values_.export_stand_alone);
  }

  AppView& view_;
  WiringValues values_;
  Dialog dialog_;
};

}  // namespace

int route_wiring_preferences() {
  AppView* view = ROUTE_ask_current_app_view();
  // Without a current view no dialog opens, and the caller gets the same answer as for Cancel.
  if (!view) return 1;
  return WiringPreferencesDialog{*view}.run();
}

void UI_ROUTE_ELEC_update_menubar_buttons() {
  const AppView* view = ROUTE_ask_current_app_view();
  // There may be no main menubar, and then there are no buttons to change.
  if (!view || !MB_ask_main_menubar()) return;
  // The flag comes from the current view and not from a parameter, so a caller that changes it
  // must store it there first.
  const bool shown = ROUTE_ask_app_view_electrical_flags(view).allow_navigator_column_edit;
  for (const ButtonId button : kColumnEditButtons) {
    // Buttons that are not available disappear from the menubar instead of staying visible but
    // insensitive.
    MB_set_button_availability(button, shown, WhenUnavailable::kHidden);
  }
}
