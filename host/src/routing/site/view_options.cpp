// The table of an application view's options.
#include <algorithm>

#include "host/part/layers.h"
#include "routing/site/application_view.h"
#include "system/observation.h"
#include "system/settings.h"

namespace host {
namespace {

// Stores what was read, if anything was.
template <class T, class Read>
bool store(T& value, const std::optional<Read>& read) {
  if (read) value = static_cast<T>(*read);
  return read.has_value();
}

ViewOption option(std::string_view name, bool& value) {
  return {name, [&value] { return value ? "on" : "off"; },
          [&value](std::string_view text) { return store(value, parse_switch(text)); }};
}

ViewOption option(std::string_view name, double& value) {
  return {name, [&value] { return text_of(value); },
          [&value](std::string_view text) { return store(value, parse_real(text)); }};
}

ViewOption option(std::string_view name, std::string& value) {
  return {name, [&value] { return in_quotes(value); },
          [&value](std::string_view text) { return store(value, std::optional{text}); }};
}

// An int or an enumeration.
template <class T>
ViewOption option(std::string_view name, T& value, T least, T greatest) {
  const auto parse = [&value, least, greatest](std::string_view text) {
    const std::optional<int> number = parse_int(text);
    return number && static_cast<T>(*number) >= least && static_cast<T>(*number) <= greatest &&
           store(value, number);
  };
  return {name, [&value] { return formatted("%d", value); }, parse};
}

}  // namespace

std::vector<ViewOption> options_of(AppView& view) {
  using PortMethod = PreferredPortPlacement::Method;
  return {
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
}

bool set_option(AppView& view, std::string_view name, std::string_view value) {
  const std::vector<ViewOption> options = options_of(view);
  const auto found = std::ranges::find(options, name, &ViewOption::name);
  return found != options.end() && found->parse(value);
}

}  // namespace host
