// What the piping rules ask of the objects at the two sides of a port: how they meet, whether a
// port is a piping port, and the nominal sizes at it.
#include <cctype>
#include <cmath>

#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/piping.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"

namespace {

constexpr double kRealTolerance = 1e-10;

// A component that carries a characteristic with the given title is treated like stock. An empty
// title switches this off, leaving only real stock.
bool counts_as_stock(Tag node, std::string_view component_attribute) {
  if (KXS::Routing::IsStock(node)) return true;
  return !component_attribute.empty() && ROUTE_FindCharxByTitle(node, component_attribute);
}

// The component or stock that owns a port.
Tag owner_of(Tag port) {
  // Stock is tried before the occurrence. A port that belongs to no stock and lies directly in the
  // root has no owner, hence null.
  if (const Tag stock = ROUTE_ask_object_stock(port)) return stock;
  const Tag part_occ = OCC_ask_part_occurrence(port);
  return OCC_is_root_part_occ(part_occ) ? kNullTag : part_occ;
}

bool has_bare_segment(Tag port) {
  const Tag rcp = ES_ROUTE_ask_rcp_on_port(port);
  if (rcp == kNullTag) return false;
  for (const Tag segment : ES_ROUTE_ask_rcp_segments(rcp)) {
    if (ES_ROUTE_ask_segment_stock(segment).empty()) return true;
  }
  return false;
}

}  // namespace

// Classifies the joint from the side of node, finding the other side through the connected port. A
// connected port without an owner gives an empty result.
ConnectingNode PIP_UTL_get_connecting_object_node(Tag node, Tag port,
                                                  std::string_view component_attribute) {
  const Tag other_port = ROUTE_ask_port_connected_port(port);
  const bool is_stock = counts_as_stock(node, component_attribute);
  if (other_port == kNullTag) {
    // For an open port on a component, one segment without stock at its control point is enough.
    // The port returned is then the one asked about, with a null object.
    if (!is_stock && has_bare_segment(port)) {
      return {ConnectionKind::kSegmentWithoutStock, kNullTag, port};
    }
    return {};
  }
  const Tag other = owner_of(other_port);
  if (other == kNullTag) return {};
  const bool other_is_stock = counts_as_stock(other, component_attribute);
  if (is_stock && other_is_stock) return {ConnectionKind::kStockToStock, other, other_port};
  if (!is_stock && !other_is_stock) {
    return {ConnectionKind::kComponentToComponent, other, other_port};
  }
  if (!is_stock) return {ConnectionKind::kComponentToStock, other, other_port};
  // Here node is stock and the other a component. The kind is none, yet the object and port are
  // still filled in, so kind none does not mean that nothing is connected.
  return {ConnectionKind::kNone, other, other_port};
}

NodeNameIndex PIP_UTL_get_node_name_index(Tag port, std::string_view port_name_prefix) {
  NodeNameIndex result{.name = KXS::OM::UserObjectName(port)};
  const std::string_view name = result.name;
  // The name must be longer than the prefix, since a number has to follow it.
  if (port_name_prefix.empty() || name.size() <= port_name_prefix.size()) return result;
  if (!equals_ignoring_case(name.substr(0, port_name_prefix.size()), port_name_prefix)) {
    return result;
  }
  if (const std::optional<int> index = parse_int(name.substr(port_name_prefix.size()))) {
    // Only plain digits count: with prefix PORT, Port12 is a piping port with index 12, while
    // PORT-2 is not one, whatever number was parsed from it.
    const bool all_digits = std::isdigit(static_cast<unsigned char>(name.back())) &&
                            name.substr(port_name_prefix.size()).find_first_not_of("0123456789") ==
                                std::string_view::npos;
    result.is_piping_port = all_digits;
    result.index = *index;
  }
  return result;
}

CharxMap PIP_UTL_get_node_nominal_size(Tag node, Tag port, std::string_view size_prefix,
                                       std::string_view port_name_prefix) {
  if (node == kNullTag || size_prefix.empty()) return {};
  std::string title{size_prefix};
  if (!KXS::Routing::IsStock(node)) {
    const NodeNameIndex index = PIP_UTL_get_node_name_index(port, port_name_prefix);
    if (!index.is_piping_port) return {};
    // A component has one size for each port, so prefix ND and port PORT2 give the title ND2.
    // Stock is looked up by the bare prefix, regardless of the port.
    title += std::to_string(index.index);
  }
  const std::optional<CharxValue> value = ROUTE_FindCharxByTitle(node, title);
  if (!value) return {};
  return {{title, *value}};
}

// An empty result means that the two cannot be compared, such as a number with a string, which
// differs from false for unequal values.
std::optional<bool> PIP_UTL_compare_charx(const CharxValue& first, const CharxValue& second) {
  const auto is_number = [](const CharxValue& value) {
    return value.GetType() == CharxType::kInteger || value.GetType() == CharxType::kReal;
  };
  if (is_number(first) && is_number(second)) {
    // Integers and reals are compared alike as reals, and the tolerance is absolute, not scaled to
    // the size of the values.
    return std::abs(first.GetReal() - second.GetReal()) <= kRealTolerance;
  }
  if (first.GetType() == CharxType::kString && second.GetType() == CharxType::kString) {
    return equals_ignoring_case(first.GetString(), second.GetString());
  }
  return std::nullopt;
}
