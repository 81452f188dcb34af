// The table of an application view's options.
#include <algorithm>

#include "host/part/layers.h"
#include "routing/site/application_view.h"
#include "system/observation.h"
#include "system/settings.h"

namespace host {
namespace {

// The host's colour indexes run from 0 to this.
constexpr int kLastColor = 216;

// Stores what was read, if anything was.
template <class T, class Read>
bool store(T& value, const std::optional<Read>& read) {
  // A failed read leaves the value as it was, and the false returned below goes back through parse
  // to the caller of set_option. The cast lets one function serve every field type: an int becomes
  // an enumerator, a string view a string of its own.
  if (read) value = static_cast<T>(*read);
  return read.has_value();
}

// The field's type picks the overload. An int passed without limits fits none of them, so
// forgetting the limits fails to compile.
ViewOption option(std::string_view name, bool& value) {
  // Both functions hold a reference to the field, not a copy, so the option reads and writes the
  // settings in place and must not outlive them.
  return {name, [&value] { return value ? "on" : "off"; },
          [&value](std::string_view text) { return store(value, parse_switch(text)); }};
}

// Takes whatever parse_real can read; unlike the overload for ints, it checks no range.
ViewOption option(std::string_view name, double& value) {
  return {name, [&value] { return text_of(value); },
          [&value](std::string_view text) { return store(value, parse_real(text)); }};
}

ViewOption option(std::string_view name, std::string& value) {
  // A string cannot be refused: the optional made from the text has a value even when the text is
  // empty, so parse returns true and an empty text clears the field. The characters are copied, so
  // the text may go away afterwards.
  return {name, [&value] { return in_quotes(value); },
          [&value](std::string_view text) { return store(value, std::optional{text}); }};
}

// An int or an enumeration.
template <class T>
ViewOption option(std::string_view name, T& value, T least, T greatest) {
  // The limits are captured by copy because they are parameters, gone once this function returns.
  // The value is captured by reference because it belongs to the caller.
  const auto parse = [&value, least, greatest](std::string_view text) {
    const std::optional<int> number = parse_int(text);
    // The order matters: the number is looked at only if there is one, and stored only after both
    // limits have passed. The limits are inclusive. With 0 and 216 for bundle-color, 216 is
    // stored, while 217 returns false and leaves the old colour.
    return number && static_cast<T>(*number) >= least && static_cast<T>(*number) <= greatest &&
           store(value, number);
  };
  // An enumeration is shown as its number, which is also the form that parse takes. Renumbering
  // its enumerators therefore changes both what users type and which values lie between the
  // limits.
  return {name, [&value] { return formatted("%d", value); }, parse};
}

// The names are what set_option matches, and some differ from their fields:
// disable-target-suppression sets disable_suppression_of_target_components. Renaming a field is
// harmless to callers, renaming an option is not.
std::vector<ViewOption> electrical_options_of(ElectricalSettings& settings) {
  return {
      option("allow-navigator-column-edit", settings.flags.allow_navigator_column_edit),
      option("allow-overfill", settings.allow_overfill),
      option("auto-route-pin-level", settings.auto_route_pin_level),
      option("bundle-color", settings.bundle_color, 0, kLastColor),
      option("component-display-format", settings.component_formats.display),
      option("component-export-format", settings.component_formats.exported),
      option("component-import-format", settings.component_formats.import),
      option("component-match-attribute-title", settings.component_match_attribute_title),
      option("component-match-column-heading", settings.component_match_column_heading),
      option("component-match-method", settings.component_match_method, ComponentMatch::kFileName,
             ComponentMatch::kAttribute),
      option("connection-display-format", settings.connection_formats.display),
      option("connection-export-format", settings.connection_formats.exported),
      option("connection-import-format", settings.connection_formats.import),
      option("create-bundles-on-read", settings.flags.create_bundles_on_read),
      option("create-terminals", settings.create_terminals, TerminalCreation::kAll,
             TerminalCreation::kRouted),
      option("default-filter-format-file", settings.default_filter_format_filename),
      option("default-harness-name", settings.default_harness_name),
      option("delete-space-reservation-on-route", settings.delete_sr_stock_on_route),
      option("disable-auto-logical-association", settings.disable_auto_logical_association),
      option("disable-target-suppression", settings.disable_suppression_of_target_components),
      option("export-filter-format-standalone", settings.export_filter_format_standalone),
      option("export-format-in-legacy-file", settings.export_format_in_legacy_file),
      option("find-alternate-paths", settings.find_alternate_paths),
      option("highlight-stock", settings.highlight_stock),
      option("highlight-wire-path", settings.highlight_wire_path),
      option("import-data-from-marlistra", settings.import_data_from_zle),
      option("perform-fill-calculation", settings.perform_fill_calculation),
      option("quorex-connected", settings.flags.quorex_connected),
      option("record-netlist-history", settings.record_netlist_history),
      option("rlist-filter-blanking-attribute", settings.rlist_blank_attribute),
      option("route-list-configuration", settings.route_list_configuration),
      option("show-place-part-dialog", settings.show_place_part_dialog),
      option("show-specify-item-dialog", settings.show_specify_item_dialog),
      option("solid-on-terminal-segment", settings.solid_on_terminal_segment),
      option("stock-style", settings.stock_style, StockStyle::kCenterline, StockStyle::kSimple),
      option("zeqxml-dataset-relation", settings.zeqxml_dataset.relation),
      option("zeqxml-dataset-type", settings.zeqxml_dataset.type),
      option("zeqxml-named-reference-type", settings.zeqxml_dataset.named_reference_type),
  };
}

}  // namespace

// The table is built anew on each call and points into the view, so it must be dropped before the
// view is destroyed. Parsing an option only stores the value; it starts no update of the view.
std::vector<ViewOption> options_of(AppView& view) {
  using PortMethod = PreferredPortPlacement::Method;
  // The upper limit of curves is its three flags joined, so 0 for none of them and the sum of all
  // three are both accepted. The translucency takes 0 and 100 themselves, but not 101.
  std::vector<ViewOption> options = {
      option("add-points-on-subdivide", view.add_points_on_subdivide),
      option("bom-format-part", view.bom_format_part),
      option("chain-arcs", view.chaining.allow_arcs),
      option("chain-component-curves", view.chaining.allow_component_curves),
      option("chain-lines", view.chaining.allow_lines),
      option("chain-method", view.chaining.method, ChainingMethod::kNoBranch,
             ChainingMethod::kMaximumPathLength),
      option("chain-splines", view.chaining.allow_splines),
      option("confirm-branch-selection", view.confirm_branch_selection),
      option("curves", view.curves, 0, kAllowLines | kAllowArcs | kAllowSplines),
      option("default-elbow", view.default_elbow_identifier),
      option("flow-arrow-a", view.flow_arrow.a),
      option("flow-arrow-b", view.flow_arrow.b),
      option("invalid-sequence-characters", view.invalid_sequence_characters),
      option("merge-duplicates", view.merge_duplicates),
      option("part-layer", view.part_layer, kPartLayerOriginal, kLastLayer),
      option("port-placement", view.port_placement.enabled),
      option("port-placement-attribute", view.port_placement.attribute),
      option("port-placement-method", view.port_placement.method, PortMethod::kAttribute,
             PortMethod::kName),
      option("port-placement-value", view.port_placement.value),
      option("report-errors", view.report_errors),
      option("simplify-deletes-overstock", view.simplify_deletes_overstock),
      option("smart-control-points", view.smart_control_points),
      option("space-reservation-translucency", view.space_reservation_translucency, 0, 100),
      option("stock-offset-expression", view.stock_offset_expression),
      option("tangent-splines", view.tangent_splines),
  };
  // Moving the options leaves their references intact: they still point into view.electrical, not
  // into the temporary list.
  std::ranges::move(electrical_options_of(view.electrical), std::back_inserter(options));
  // Mixes the two lists into one order by name, so that allow-overfill comes between
  // add-points-on-subdivide and bom-format-part. Entries can thus be added above in any place.
  std::ranges::sort(options, {}, &ViewOption::name);
  return options;
}

// False means either that no option has this name in full or that the option refused the text; the
// caller cannot tell which. In both cases the view is unchanged.
bool set_option(AppView& view, std::string_view name, std::string_view value) {
  // The table lasts only for this call, but the value is written through it into the view and so
  // stays.
  const std::vector<ViewOption> options = options_of(view);
  const auto found = std::ranges::find(options, name, &ViewOption::name);
  // The test for the end must come first, since an unknown name leaves no option whose parse could
  // be called.
  return found != options.end() && found->parse(value);
}

}  // namespace host
