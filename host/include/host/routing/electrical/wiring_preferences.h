// The application view's electrical settings, which Wiring Preferences edits and the electrical
// commands read. Every reader accepts a null view, and then answers off, zero or empty: the
// navigators and their callbacks outlive the electrical application and its view.
#pragma once

#include <string>

#include "host/routing/application_view.h"
#include "host/routing/preferences.h"

// Which of a harness's terminals Create Terminals makes.
enum class TerminalCreation { kAll = 0, kListed = 1, kRouted = 2 };
// How automatic assignment matches a connector with a component.
enum class ComponentMatch { kFileName = 0, kComponentName = 1, kAttribute = 2 };

std::string ROUTE_ask_app_view_default_harness_name(const AppView* view);
void ROUTE_set_app_view_default_harness_name(AppView* view, const std::string& name);
TerminalCreation ROUTE_ask_app_view_create_terminals(const AppView* view);
void ROUTE_set_app_view_create_terminals(AppView* view, TerminalCreation creation);
bool ROUTE_ask_app_view_solid_on_termseg(const AppView* view);
void ROUTE_set_app_view_solid_on_termseg(AppView* view, bool on);
ComponentMatch ROUTE_ask_app_view_component_match_method(const AppView* view);
void ROUTE_set_app_view_component_match_method(AppView* view, ComponentMatch method);
std::string ROUTE_ask_app_view_component_match_column_heading(const AppView* view);
void ROUTE_set_app_view_component_match_column_heading(AppView* view, const std::string& heading);
std::string ROUTE_get_app_view_component_match_component_attribute_title(const AppView* view);
void ROUTE_set_app_view_component_match_component_attribute_title(AppView* view,
                                                                  const std::string& title);
bool ROUTE_ask_app_view_show_pp_dialog(const AppView* view);
void ROUTE_set_app_view_show_pp_dialog(AppView* view, bool on);
bool ROUTE_ask_app_view_show_si_dialog(const AppView* view);
void ROUTE_set_app_view_show_si_dialog(AppView* view, bool on);
void ROUTE_set_app_view_report_errors(AppView* view, bool on);
bool ROUTE_ask_app_view_highlight_stock(const AppView* view);
void ROUTE_set_app_view_highlight_stock(AppView* view, bool on);
bool ROUTE_ask_app_view_highlight_wire_path(const AppView* view);
void ROUTE_set_app_view_highlight_wire_path(AppView* view, bool on);
// A colour index of the host.
int ROUTE_ask_app_view_bundle_color(const AppView* view);
void ROUTE_set_app_view_bundle_color(AppView* view, int color);
bool ROUTE_ask_app_view_delete_sr_stock_on_route(const AppView* view);
void ROUTE_set_app_view_delete_sr_stock_on_route(AppView* view, bool on);
bool ROUTE_ask_app_view_perform_fill_calculation(const AppView* view);
void ROUTE_set_app_view_perform_fill_calculation(AppView* view, bool on);
bool ROUTE_ask_app_view_find_alternate_path_for_auto_route(const AppView* view);
void ROUTE_set_app_view_find_alternate_path_for_auto_route(AppView* view, bool on);
bool ROUTE_ask_app_app_view_allow_overFill(const AppView* view);
void ROUTE_set_app_view_allow_overFill(AppView* view, bool on);
// On: automatic routing goes to the pins; off: to the components.
bool ROUTE_ask_app_view_auto_route_level_option(const AppView* view);
void ROUTE_set_app_view_auto_route_level_option(AppView* view, bool pin_level);
StockStyle ROUTE_ask_app_view_auto_route_stock_style_option(const AppView* view);
void ROUTE_set_app_view_auto_route_stock_style_option(AppView* view, StockStyle style);
bool ROUTE_ask_app_view_import_data_from_zle(const AppView* view);
void ROUTE_set_app_view_import_data_from_zle(AppView* view, bool on);
bool ROUTE_ask_app_view_record_netlist_history(const AppView* view);
void ROUTE_set_app_view_record_netlist_history(AppView* view, bool on);
bool ROUTE_ask_app_view_export_format_in_legacy_file(const AppView* view);
void ROUTE_set_app_view_export_format_in_legacy_file(AppView* view, bool on);
bool ROUTE_ask_app_view_export_filter_format_standalone(const AppView* view);
void ROUTE_set_app_view_export_filter_format_standalone(AppView* view, bool on);
std::string ROUTE_ask_app_view_default_filter_format_filename(const AppView* view);
void ROUTE_set_app_view_default_filter_format_filename(AppView* view, const std::string& name);
bool ROUTE_ask_app_view_disable_auto_logical_association(const AppView* view);
void ROUTE_set_app_view_disable_auto_logical_association(AppView* view, bool on);
// The title of the route list's blanking attribute (RLIST_FILTER_BLANKING_ATTRIBUTE); empty for
// none.
std::string ROUTE_ask_app_view_rlist_blank_attribute(const AppView* view);
void ROUTE_set_app_view_rlist_blank_attribute(AppView* view, const std::string& title);
bool ROUTE_ask_app_view_disable_suppression_of_target_components(const AppView* view);
void ROUTE_set_app_view_disable_suppression_of_target_components(AppView* view, bool on);

// The flags that Wiring Preferences reads and writes on the view itself.
struct ElectricalViewFlags {
  bool create_bundles_on_read = false;
  bool quorex_connected = false;
  bool allow_navigator_column_edit = false;
};
ElectricalViewFlags ROUTE_ask_app_view_electrical_flags(const AppView* view);
void ROUTE_set_app_view_electrical_flags(AppView* view, const ElectricalViewFlags& flags);

// The route list's configuration file; "kxroute_elec.cfg" when the view names none.
std::string ROUTE_ask_app_view_route_list_configuration(const AppView* view);
// The names of the formats that the route list uses, by list: its display format, and the
// formats of its files.
struct RouteListFormatNames {
  std::string display;
  std::string import;
  std::string exported;
};
RouteListFormatNames ROUTE_ask_app_view_route_list_formats(const AppView* view, int list_type);

// How the PDM system keeps the ZEQXML files of a part's electrical data: the dataset's type, its
// relation and the type of its named reference. Empty while the view names none.
struct ZeqxmlDatasetSettings {
  std::string type;
  std::string relation;
  std::string named_reference_type;
};
inline constexpr char kElectricalHarnessDataset[] = "ElectricalHarness";
ZeqxmlDatasetSettings ROUTE_ask_app_view_zeqxml_dataset(const AppView* view);
