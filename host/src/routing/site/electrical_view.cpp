// The electrical settings of an application view: plain values, off while there is no view.
#include "host/routing/electrical/wiring_preferences.h"

#include <type_traits>

#include "routing/site/application_view.h"

namespace {

// Readers and writers for the settings are generated from one macro, and a few written by hand
// follow for values that need a fallback or a choice. Readers go through this function, which
// accepts a null view and takes the settings from whatever view_or_defaults answers. Writers go
// through edit_settings, which needs a real view. Values are handed out as copies, so a caller
// that changes one must pass it to a writer before the view sees it.
const host::ElectricalSettings& settings_of(const AppView* view) {
  return host::view_or_defaults(view).electrical;
}

// Has no fallback for a null view, unlike settings_of: a written value needs a view to belong to,
// so callers of the writers must have one.
host::ElectricalSettings& edit_settings(AppView* view) { return view->electrical; }

// How a setter takes a value of the setting's type.
template <class T>
using Given = std::conditional_t<std::is_class_v<T>, const T&, T>;

}  // namespace

// A reader and a writer for each plain setting.
#define ELECTRICAL_SETTING(reader, writer, member)                                       \
  decltype(host::ElectricalSettings{}.member) reader(const AppView* view) {              \
    return settings_of(view).member;                                                     \
  }                                                                                      \
  void writer(AppView* view, Given<decltype(host::ElectricalSettings{}.member)> value) { \
    edit_settings(view).member = value;                                                  \
  }

// Each use defines two functions. The decltype of a plain member access is the member's declared
// type, so the reader returns a copy rather than a reference into the view. Given makes the writer
// take a class type, such as a string, by const reference, and a bool, number or enumeration by
// value. A new setting needs a member in ElectricalSettings, one more use here, and declarations
// of both functions for other files to call.
ELECTRICAL_SETTING(ROUTE_ask_app_view_default_harness_name, ROUTE_set_app_view_default_harness_name,
                   default_harness_name)
ELECTRICAL_SETTING(ROUTE_ask_app_view_create_terminals, ROUTE_set_app_view_create_terminals,
                   create_terminals)
ELECTRICAL_SETTING(ROUTE_ask_app_view_solid_on_termseg, ROUTE_set_app_view_solid_on_termseg,
                   solid_on_terminal_segment)
ELECTRICAL_SETTING(ROUTE_ask_app_view_component_match_method,
                   ROUTE_set_app_view_component_match_method, component_match_method)
ELECTRICAL_SETTING(ROUTE_ask_app_view_component_match_column_heading,
                   ROUTE_set_app_view_component_match_column_heading,
                   component_match_column_heading)
ELECTRICAL_SETTING(ROUTE_get_app_view_component_match_component_attribute_title,
                   ROUTE_set_app_view_component_match_component_attribute_title,
                   component_match_attribute_title)
ELECTRICAL_SETTING(ROUTE_ask_app_view_show_pp_dialog, ROUTE_set_app_view_show_pp_dialog,
                   show_place_part_dialog)
ELECTRICAL_SETTING(ROUTE_ask_app_view_show_si_dialog, ROUTE_set_app_view_show_si_dialog,
                   show_specify_item_dialog)
ELECTRICAL_SETTING(ROUTE_ask_app_view_highlight_stock, ROUTE_set_app_view_highlight_stock,
                   highlight_stock)
ELECTRICAL_SETTING(ROUTE_ask_app_view_highlight_wire_path, ROUTE_set_app_view_highlight_wire_path,
                   highlight_wire_path)
ELECTRICAL_SETTING(ROUTE_ask_app_view_bundle_color, ROUTE_set_app_view_bundle_color, bundle_color)
ELECTRICAL_SETTING(ROUTE_ask_app_view_delete_sr_stock_on_route,
                   ROUTE_set_app_view_delete_sr_stock_on_route, delete_sr_stock_on_route)
ELECTRICAL_SETTING(ROUTE_ask_app_view_perform_fill_calculation,
                   ROUTE_set_app_view_perform_fill_calculation, perform_fill_calculation)
ELECTRICAL_SETTING(ROUTE_ask_app_view_find_alternate_path_for_auto_route,
                   ROUTE_set_app_view_find_alternate_path_for_auto_route, find_alternate_paths)
ELECTRICAL_SETTING(ROUTE_ask_app_app_view_allow_overFill, ROUTE_set_app_view_allow_overFill,
                   allow_overfill)
ELECTRICAL_SETTING(ROUTE_ask_app_view_auto_route_level_option,
                   ROUTE_set_app_view_auto_route_level_option, auto_route_pin_level)
ELECTRICAL_SETTING(ROUTE_ask_app_view_auto_route_stock_style_option,
                   ROUTE_set_app_view_auto_route_stock_style_option, stock_style)
ELECTRICAL_SETTING(ROUTE_ask_app_view_import_data_from_zle, ROUTE_set_app_view_import_data_from_zle,
                   import_data_from_zle)
ELECTRICAL_SETTING(ROUTE_ask_app_view_record_netlist_history,
                   ROUTE_set_app_view_record_netlist_history, record_netlist_history)
ELECTRICAL_SETTING(ROUTE_ask_app_view_export_format_in_legacy_file,
                   ROUTE_set_app_view_export_format_in_legacy_file, export_format_in_legacy_file)
ELECTRICAL_SETTING(ROUTE_ask_app_view_export_filter_format_standalone,
                   ROUTE_set_app_view_export_filter_format_standalone,
                   export_filter_format_standalone)
ELECTRICAL_SETTING(ROUTE_ask_app_view_default_filter_format_filename,
                   ROUTE_set_app_view_default_filter_format_filename,
                   default_filter_format_filename)
ELECTRICAL_SETTING(ROUTE_ask_app_view_disable_auto_logical_association,
                   ROUTE_set_app_view_disable_auto_logical_association,
                   disable_auto_logical_association)
ELECTRICAL_SETTING(ROUTE_ask_app_view_disable_suppression_of_target_components,
                   ROUTE_set_app_view_disable_suppression_of_target_components,
                   disable_suppression_of_target_components)
ELECTRICAL_SETTING(ROUTE_ask_app_view_rlist_blank_attribute,
                   ROUTE_set_app_view_rlist_blank_attribute, rlist_blank_attribute)
ELECTRICAL_SETTING(ROUTE_ask_app_view_electrical_flags, ROUTE_set_app_view_electrical_flags, flags)

// The mechanical view reports errors unless it says otherwise; a missing view reports none.
bool ROUTE_ask_app_view_report_errors(const AppView* view) {
  // This flag belongs to the view itself and not to its electrical settings, so settings_of is not
  // used. The null test must come first, since it keeps the member from being read, and it fixes
  // the answer for no view at false whatever the defaults hold.
  return view != nullptr && view->report_errors;
}

// Needs a view, as the generated writers do.
void ROUTE_set_app_view_report_errors(AppView* view, bool on) { view->report_errors = on; }

std::string ROUTE_ask_app_view_route_list_configuration(const AppView* view) {
  const std::string& file = settings_of(view).route_list_configuration;
  // An empty setting means the standard file name. The name is filled in at each reading and not
  // stored, so the setting itself stays empty. The result is a new string in either case, because
  // one branch is a literal.
  return file.empty() ? "kxroute_elec.cfg" : file;
}

RouteListFormatNames ROUTE_ask_app_view_route_list_formats(const AppView* view, int list_type) {
  constexpr int kConnections = 1;
  const host::ElectricalSettings& settings = settings_of(view);
  // Only list type 1 selects the connection formats. Any other number, 0 and negative ones
  // included, gets the component formats without an error.
  return list_type == kConnections ? settings.connection_formats : settings.component_formats;
}

// Returns the whole group of settings as a copy, from the defaults' settings if the view is null.
ZeqxmlDatasetSettings ROUTE_ask_app_view_zeqxml_dataset(const AppView* view) {
  return settings_of(view).zeqxml_dataset;
}
