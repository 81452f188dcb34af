// Reading, checking and writing the routing preferences.
#include "stock/preferences/preference_values.h"

#include <algorithm>
#include <cmath>

#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "framework/services/characteristic_lists.h"
#include "host/display/redraw.h"
#include "host/geometry/expressions.h"
#include "host/journal/preferences.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/system/file_names.h"
#include "host/system/objects.h"
#include "host/ui/expression_errors.h"
#include "host/ui/messages.h"

namespace {

using namespace VQOpen::Preferences;

// Stands in for a view's expression that is empty or does not parse in the work part.
constexpr char kFallbackStockOffset[] = "MAX_PATH_STOCK_DIA/2.0";
// Compared with the length as the user enters it, in the units of the part, before the conversion
// to inches.
constexpr double kGreatestPortLength = 1000000.0;

// The port length is stored in inches but shown in the units of the part: reading multiplies by
// this factor and writing divides by it. In a millimetre part, a stored 2 is shown as 50.8.
double units_per_inch(PartUnits units) {
  return units == PartUnits::kMillimetres ? kMillimetresPerInch : 1.0;
}

// The fallback is only shown; the view's own expression is not changed by reading it.
std::string shown_stock_offset(const AppView& view) {
  const std::string expression = ROUTE_ask_app_view_default_stock_offset_exp(&view);
  const bool usable =
      !expression.empty() && EXP_is_valid_syntax(CONTEXT_ask_work_part(), expression);
  return usable ? expression : kFallbackStockOffset;
}

// The view keeps a single number for the layer, where two special values mean original and work,
// and any other is the layer itself. This takes out the option, and part_layer_of puts the number
// together again.
LayerOption option_of(int part_layer) {
  if (part_layer == kPartLayerOriginal) return LayerOption::kOriginal;
  return part_layer == kPartLayerWork ? LayerOption::kWork : LayerOption::kAsSpecified;
}

// The specified layer counts only under the third option; under the other two it is ignored.
int part_layer_of(const PreferenceValues& values) {
  if (values.layer_option == LayerOption::kOriginal) return kPartLayerOriginal;
  return values.layer_option == LayerOption::kWork ? kPartLayerWork : values.specified_layer;
}

// Hands the verdict back, so that checks can be chained. The first one to fail stops the chain,
// and the user sees a single complaint.
bool check(bool valid, const char* complaint) {
  if (!valid) mtErrorDialog("Input Validation", complaint);
  return valid;
}

bool check_layer(int layer) {
  return check(layer >= kFirstLayer && layer <= kLastLayer,
               "Specified Layer must be between 1 and 256.");
}

// The limit is the length tolerance rather than zero, so a tiny positive length is refused along
// with zero and negative ones.
bool check_port_length_is_positive(double length) {
  return check(length >= EQ_ask_length_tolerance(), "Port Length must be greater than zero.");
}

// False when the stored length is this one already.
bool write_port_length(const PreferenceValues& values) {
  // Compared in inches, as stored. With 50.8 entered in a millimetre part, this gives 2; if 2 is
  // stored already, nothing is written and the answer is false, which spares route_prefs_apply
  // from regenerating the ports on that account.
  const double inches = values.port_length / units_per_inch(values.units);
  const bool differs =
      std::abs(inches - ROUTE_ask_prefs_port_length()) > ROUTE_ask_length_tolerance();
  if (differs) journaled<RoutingPath>().SetPortLength(inches);
  return differs;
}

// The caller picks the kind of stock by passing the setter, a pointer to a member of RoutingStock.
// This works because the setters for the default, filler, overstock and space reservation stocks
// share one signature.
void write_stock(decltype(&RoutingStock::SetDefaultStock) write, const LibraryChoice& choice) {
  const auto entry = characteristic_list(choice.entry);
  const auto applied = characteristic_list(choice.applied);
  (journaled<RoutingStock>().*write)(entry, applied);
  journaled<RoutingCharacteristics>().SetDefaultStockCharacteristics(applied);
}

// The segment constraints flag is written here, not with the other display flags in write_display.
// Both functions therefore have to run before regenerate_changed.
void write_path_options(const PreferenceValues& values) {
  const auto path = journaled<RoutingPath>();
  path.SetAddPointsToSplineOnSubdivide(values.add_points_on_subdivide);
  path.SetCreateTangentSplines(values.create_tangent_splines);
  path.SetMergeDuplicates(values.merge_duplicates);
  path.SetDisplaySegmentConstraints(values.display.segment_constraints);
  path.SetConfirmBranchSelection(values.confirm_branch_selection);
}

void write_routing_level(const std::string& level) {
  // Leading blanks are not part of the level: "  A" has its first other character at position 2
  // and is stored as "A". An empty or blank text finds no such position, and the active level
  // stays as it is.
  const std::size_t start = level.find_first_not_of(' ');
  if (start != level.npos) journaled<RoutingStock>().SetActiveRoutingLevel(level.substr(start));
}

void write_port_placement(const PreferredPortPlacement& placement) {
  const auto part = journaled<RoutingPart>();
  // The method and its value are written even when the placement is switched off, so they are kept
  // for the time it is switched on again. The attribute's title matters only to the first method.
  part.SetUsePreferredPortPlacement(placement.enabled);
  if (placement.method == PreferredPortPlacement::Method::kAttribute) {
    part.SetPreferredPortByAttribute(placement.attribute, placement.value);
  } else {
    part.SetPreferredPortByName(placement.value);
  }
}

void write_display(const DisplayFlags& display) {
  const auto path = journaled<RoutingPath>();
  path.SetDisplayControlPoints(display.control_points);
  path.SetDisplayPorts(display.ports);
  path.SetDisplayAnchors(display.anchors);
  path.SetDisplayConnectedPorts(display.connected_ports);
}

void write_stock_options(const PreferenceValues& values) {
  const auto stock = journaled<RoutingStock>();
  stock.SetDeleteOverstock(values.delete_overstock);
  stock.SetStockComponentFolder(values.stock_folder);
  stock.SetStockAsComponents(values.stock_as_components);
  UI_ROUTE_set_stock_component_button_availability(buttons::kRenameStock);
  stock.SetSpaceReservationTranslucency(values.space_reservation_translucency);
  stock.SetSpaceReservationAsComponents(values.space_reservation_as_components);
}

// Each prototype once, in the order of its tag.
void regenerate(const Tags& objects) {
  // Several occurrences can share one prototype, so the mapped list may hold the same tag more
  // than once.
  Tags prototypes;
  prototypes.reserve(objects.size());
  for (const Tag object : objects) prototypes.push_back(OCC_ask_prototype_of_occ(object));
  // A part's own objects come in the order of their tags already.
  if (!std::ranges::is_sorted(prototypes)) std::ranges::sort(prototypes);
  // Only equal neighbours are removed, which is why the list has to be sorted by now. Tags 7, 3, 7
  // become 3, 7, 7 and then 3, 7.
  prototypes.erase(std::ranges::unique(prototypes).begin(), prototypes.end());
  DSS_REGEN_regen_objects_in_set(prototypes);
}

// Takes the objects from the active root part, whereas the segments in regenerate_changed are
// collected from the work part.
void regenerate(EntityType type) {
  regenerate(RM_start_type_cycle_in_part(KXS::Part::Context::GetActiveRootPart(), type));
}

// Regenerates only the kinds of object whose look has changed. Ports have three triggers: their
// own flag, the flag for connected ports and a new length. They are regenerated once, however many
// of these apply.
void regenerate_changed(const DisplayFlags& was, const DisplayFlags& now, bool new_port_length) {
  if (was.ports != now.ports || new_port_length || was.connected_ports != now.connected_ports) {
    regenerate(EntityType::kPort);
  }
  if (was.control_points != now.control_points) regenerate(EntityType::kControlPoint);
  if (was.anchors != now.anchors) regenerate(EntityType::kAnchor);
  if (was.segment_constraints != now.segment_constraints) {
    Tags segments = om::objects_in(CONTEXT_ask_work_part());
    // Segments are picked from all objects of the work part by a test on each, and what is not a
    // segment is dropped.
    std::erase_if(segments, std::not_fn(KXS::Routing::IsSegment));
    regenerate(segments);
  }
}

}  // namespace

PreferenceValues read_preferences(const AppView& view) {
  // Used twice below, for the option and for the number. When the option is original or work, the
  // specified layer starts as the first valid one, because route_prefs_apply checks that field
  // whatever the option is.
  const int layer = ROUTE_ask_app_view_part_layer(&view);
  // Decides how the port length is shown. It is kept with the values, so that writing converts
  // back by the same factor.
  const PartUnits units = PART_ask_units(CONTEXT_ask_root_part());
  const DisplayFlags display{.control_points = ROUTE_ask_prefs_display_rcps(),
                             .ports = ROUTE_ask_prefs_display_ports(),
                             .connected_ports = ROUTE_ask_prefs_display_connected_ports(),
                             .anchors = ROUTE_ask_prefs_display_anchors(),
                             .segment_constraints = ROUTE_ask_prefs_display_constraints()};
  // `display` and `drawn` start out equal: the first is for the user to edit, the second remembers
  // what the objects on screen were drawn with. The discipline is shifted by one, so that index 0
  // becomes choice 1 and choice 0 stays free.
  return {
      .merge_duplicates = ROUTE_ask_app_view_merge_dup_rcps(&view),
      .confirm_branch_selection = ROUTE_ask_app_view_confirm_branch_sel(&view),
      .stock_offset_expression = shown_stock_offset(view),
      .add_points_on_subdivide = ROUTE_ask_app_view_add_points_to_spline_on_subdivide(&view),
      .create_tangent_splines = ROUTE_ask_app_view_create_tangency_between_splines(&view),
      .stock = ROUTE_AskPrefsStock(),
      .overstock = ROUTE_AskPrefsOverstock(),
      .space_reservation = ROUTE_AskPrefsSpaceReservation(),
      .filler_stock = ROUTE_AskPrefsFillerStock(),
      .stock_style = ROUTE_ask_prefs_stock_style(),
      .routing_level = ROUTE_ask_current_tile(),
      .stock_as_components = ROUTE_ask_prefs_stock_mode(),
      .space_reservation_as_components = ROUTE_ask_prefs_space_reservation_mode(),
      .stock_folder = ROUTE_ask_prefs_stock_folder(),
      .delete_overstock = ROUTE_ask_prefs_overstock_delete(),
      .space_reservation_translucency = ROUTE_ask_app_view_sr_stock_translucency(&view),
      .layer_option = option_of(layer),
      .specified_layer = option_of(layer) == LayerOption::kAsSpecified ? layer : kFirstLayer,
      .port_placement = ROUTE_ask_app_view_solver_pref(&view),
      .display = display,
      .drawn = display,
      .units = units,
      .port_length = ROUTE_ask_prefs_port_length() * units_per_inch(units),
      .discipline_choice = ROUTE_ask_app_view_current_discipline(&view) + 1,
  };
}

// Both checks come before the first write, so a refused set of values changes no preference at
// all. The stock offset expression is not written here; enter_stock_offset_expression does that.
bool route_prefs_apply(PreferenceValues& values) {
  if (!check_layer(values.specified_layer) || !check_port_length_is_positive(values.port_length)) {
    return false;
  }
  journaled<RoutingPart>().SetPartLayer(part_layer_of(values));
  journaled<RoutingStock>().SetStockStyle(values.stock_style);
  write_stock(&RoutingStock::SetDefaultStock, values.stock);
  // The answer has to be kept from here: once the length is stored, a later comparison would find
  // no difference and the ports would keep their old length on screen.
  const bool new_port_length = write_port_length(values);
  write_path_options(values);
  write_routing_level(values.routing_level);
  write_port_placement(values.port_placement);
  write_display(values.display);
  // Follows the writing of the port length and all display flags, so that the objects are
  // regenerated under the new preferences.
  regenerate_changed(values.drawn, values.display, new_port_length);
  // The next Apply then compares with what is on screen now. Without this line it would regenerate
  // the same objects again.
  values.drawn = values.display;
  write_stock_options(values);
  write_stock(&RoutingStock::SetFillerStock, values.filler_stock);
  write_stock(&RoutingStock::SetOverstock, values.overstock);
  write_stock(&RoutingStock::SetSpaceReservationStock, values.space_reservation);
  return true;
}

// An expression that does not parse in the work part is reported and not stored, but it stays in
// the values as typed.
void enter_stock_offset_expression(const PreferenceValues& values) {
  const std::string& expression = values.stock_offset_expression;
  if (EXP_is_valid_syntax(CONTEXT_ask_work_part(), expression)) {
    journaled<RoutingPath>().SetDefaultStockOffsetExpression(expression);
  } else {
    EXP_display_error(CONTEXT_ask_work_part(), expression);
  }
}

// A valid name is stored at once, without waiting for Apply. An invalid one is replaced in the
// values by the stored name, so that a later Apply does not write it.
void enter_stock_folder(PreferenceValues& values) {
  if (check(CFI_is_valid_folder_name(values.stock_folder),
            "The Stock Component Folder name is not valid.\nEnter a valid folder name.")) {
    ROUTE_set_prefs_stock_folder(values.stock_folder);
  } else {
    values.stock_folder = ROUTE_ask_prefs_stock_folder();
  }
}

// Goes straight to the current view, whatever layer option is set. A number out of range is
// reported and leaves the view's layer alone.
void enter_specified_layer(const PreferenceValues& values) {
  if (!check_layer(values.specified_layer)) return;
  ROUTE_set_app_view_part_layer(ROUTE_ask_current_app_view(), values.specified_layer);
}

// Checks the lower limit first, so a length that is too small gets only that complaint. If either
// check fails, neither the preference nor the ports change.
void enter_port_length(const PreferenceValues& values) {
  if (check_port_length_is_positive(values.port_length) &&
      check(values.port_length <= kGreatestPortLength,
            "Port Length is too large. Did you delete the decimal point?")) {
    write_port_length(values);
    // Done even when the length was the stored one already. A later Apply finds no difference in
    // length, so the ports have to be brought up to date here.
    regenerate(EntityType::kPort);
  }
}
