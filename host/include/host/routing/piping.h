// The routing model's piping services: the routing preferences of the piping tools, the conflict
// markers of the piping rules, and what the rules ask of connected objects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry/math.h"
#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

/// A routing preference as a list of texts; empty when the site has none of that name.
std::vector<std::string> ROUTE_ask_user_preferences(std::string_view name);

/// What the piping tools name their markers with, before the rule's own prefix.
inline constexpr std::string_view kConflictMarkerName = "PRV_";
/// A label named kConflictMarkerName and `prefix`, at `position` in the work part. Its first line
/// is `label` and one blank; its characteristics, in title order, are `title` and then `lines`.
Tag PIP_UTL_create_conflict_marker(std::string_view prefix, const Vec3& position,
                                   std::string_view label, std::string_view title,
                                   const std::vector<std::string>& lines);

/// How a user answers a conflict dialog; its buttons are in host/ui/piping_messages.h.
enum class ConflictAnswer { kNone = 0, kGoOn = 1, kNoMoreDialogs = 2, kStop = 3 };

/// How a port's object meets the object at the port's other side.
enum class ConnectionKind {
  kNone = 0,
  kComponentToStock = 1,  // told from the component's side only
  kComponentToComponent = 2,
  kSegmentWithoutStock = 3,  // a segment without stock ends at the port
  kStockToStock = 4,
};

struct ConnectingNode {
  ConnectionKind kind = ConnectionKind::kNone;
  Tag node = kNullTag;  // the component or stock at the other side
  Tag port = kNullTag;  // the port at the other side; the port itself for a bare segment
};

/// `node` is the component (an occurrence) or the stock that owns `port`. A component that
/// carries `component_attribute` counts as a stock.
ConnectingNode PIP_UTL_get_connecting_object_node(Tag node, Tag port,
                                                  std::string_view component_attribute);

struct NodeNameIndex {
  bool is_piping_port = false;  // its name is the prefix and a number
  int index = 0;
  std::string name;  // the port's name
};
/// Port names are compared with the prefix without regard to case.
NodeNameIndex PIP_UTL_get_node_name_index(Tag port, std::string_view port_name_prefix);

/// The nominal size at a port: on a stock its own characteristic of the prefix, on a component
/// the characteristic named by the prefix and the port's number. Empty when there is none.
CharxMap PIP_UTL_get_node_nominal_size(Tag node, Tag port, std::string_view size_prefix,
                                       std::string_view port_name_prefix);

/// Numbers by value, texts without regard to case; nothing when the two cannot be compared.
std::optional<bool> PIP_UTL_compare_charx(const CharxValue& first, const CharxValue& second);

/// Where a marker goes for an object: at a component, or the middle of a stock's first segment.
Vec3 PIP_UTL_marker_position(Tag object);
