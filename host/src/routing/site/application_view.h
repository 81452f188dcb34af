// The inside of an application view.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/routing/application_view.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/part_library.h"
#include "host/routing/plugins.h"
#include "routing/site/filter.h"

namespace host {

// A discipline or a specification: a named selection from the part library.
struct LibrarySelection {
  std::string name;
  std::vector<Filter> filters;
};

// The characteristics that a view wants on a kind of object, with their default values.
struct DefinedTitles {
  CharxMap required;
  CharxMap optional;
};

struct DesignRule {
  enum class Kind { kMinimumBendRadius, kMinimumStraightLength };

  std::string name;
  Kind kind = Kind::kMinimumBendRadius;
  double limit = 0.0;  // in millimetres
  bool concurrent = true;
};

// One of the five trees of the part library.
struct LibraryTree {
  enum Index { kParts, kStock, kSpaceReservations, kFillers, kOverstock, kCount };

  KXS::Routing::ReuseNode root;
  std::string start;  // the identifier of the node where searches begin; empty for the root
};

// What an electrical application's view adds. All off by default.
struct ElectricalSettings {
  std::string default_harness_name;
  TerminalCreation create_terminals = TerminalCreation::kAll;
  bool solid_on_terminal_segment = false;
  ComponentMatch component_match_method = ComponentMatch::kFileName;
  std::string component_match_column_heading;
  std::string component_match_attribute_title;
  bool show_place_part_dialog = false;
  bool show_specify_item_dialog = false;
  bool highlight_stock = false;
  bool highlight_wire_path = false;
  int bundle_color = 0;
  bool delete_sr_stock_on_route = false;
  bool perform_fill_calculation = false;
  bool find_alternate_paths = false;
  bool allow_overfill = false;
  bool auto_route_pin_level = false;
  StockStyle stock_style = StockStyle::kCenterline;
  bool import_data_from_zle = false;
  bool record_netlist_history = false;
  bool export_format_in_legacy_file = false;
  bool export_filter_format_standalone = false;
  std::string default_filter_format_filename;
  bool disable_auto_logical_association = false;
  bool disable_suppression_of_target_components = false;
  std::string rlist_blank_attribute;  // the title of the route list's blanking attribute
  ElectricalViewFlags flags;
  std::string route_list_configuration;
  RouteListFormatNames connection_formats;
  RouteListFormatNames component_formats;
  ZeqxmlDatasetSettings zeqxml_dataset;
};

}  // namespace host

struct ROUTE_application_view_s {
  std::string file;
  std::string name;

  std::array<host::LibraryTree, host::LibraryTree::kCount> library;
  std::vector<host::LibrarySelection> disciplines;
  std::vector<host::LibrarySelection> specifications;
  int current_discipline = kNoDiscipline;
  std::string current_specification;
  // Those of a run's attributes, until the specification next changes.
  std::vector<host::Filter> run_filters;

  host::DefinedTitles part_titles;
  host::DefinedTitles stock_titles;
  std::vector<std::pair<std::string, std::string>> synonyms;
  std::vector<std::string> materials;

  std::vector<host::DesignRule> design_rules;
  std::map<PluginReason, std::string> plugins;
  std::multimap<RoutingCallbackReason, std::string> callbacks;
  CharxMap default_elbow;

  // The options; see options_of().
  int curves = kAllowLines | kAllowArcs | kAllowSplines;
  ROUTE_chain_input_s chaining;
  bool add_points_on_subdivide = false;
  bool confirm_branch_selection = false;
  bool smart_control_points = false;
  bool tangent_splines = true;
  bool merge_duplicates = true;
  FlowArrowSizes flow_arrow;
  std::string stock_offset_expression;
  bool simplify_deletes_overstock = false;
  int space_reservation_translucency = 50;
  int part_layer = kPartLayerWork;
  PreferredPortPlacement port_placement;
  std::string default_elbow_identifier;
  std::string bom_format_part;
  std::string invalid_sequence_characters;
  bool report_errors = true;
  host::ElectricalSettings electrical;
};

namespace host {

// A plain value of a view, under the name by which its file, its listing and the console know it.
struct ViewOption {
  std::string_view name;
  std::function<std::string()> text;
  std::function<bool(std::string_view)> parse;  // false when the text spells no such value
};

std::vector<ViewOption> options_of(AppView& view);
// False when there is no such option or value.
bool set_option(AppView& view, std::string_view name, std::string_view value);

// The current view, or the defaults while there is none.
const AppView& current_view();
const AppView& view_or_defaults(const AppView* view);
// Raises kRouteNoApplicationView while there is none.
AppView& edit_current_view();

// The current view or, in an application that has none, the one loaded last; null without any.
const AppView* latest_view();
// The loaded view of that file, or null.
AppView* find_loaded_view(const std::string& file);
std::unique_ptr<AppView> read_application_view(const std::string& file);

// The titles that the current view pairs with this one, either way round.
std::vector<std::string> other_titles_for(std::string_view title);

}  // namespace host
