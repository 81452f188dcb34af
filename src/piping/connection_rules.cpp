// The rules on the ports of the work part: Incompatible Connections, between stock and piping
// ports, and Nominal Size Conflicts, between connected ports of different nominal size.
#include <unordered_set>

#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/stock.h"
#include "piping/conflicts.h"
#include "piping/piping_rules.h"
#include "piping/rule_settings.h"

namespace {

// Goes through the ports of the work part once for each of the two rules, and leaves a marker in
// the model and a message to the user for the offences found. Both rules stop at once when the
// settings are not loaded, then find the object that a port belongs to, ask what is connected
// there, and pass over the kinds of connection that are not theirs. A RuleRun local to the call
// carries the offence number, which ties a message to its marker, and the user's last answer,
// which can end the loop.
constexpr char kConnectionMarkerPrefix[] = "CMM";
constexpr char kSizeMarkerPrefix[] = "MNS";

// Every port of the work part, those of its components too.
Tags ports_of_work_part() {
  return RM_start_type_cycle_in_part(RM_ask_current_part(), EntityType::kPort);
}

// Null for a port that is no occurrence or whose part occurrence is the root one. Such a port is
// no component's, so the rules need the stock lookup as well to find its owner.
Tag component_of(Tag port) {
  if (!OCC_is_occurrence(port)) return kNullTag;
  const Tag part_occ = OCC_ask_part_occurrence(port);
  return OCC_is_root_part_occ(part_occ) ? kNullTag : part_occ;
}

// An empty result means no offence. The verdict rests on is_piping_port and the kind alone; the
// prefix only fills in the text.
std::vector<std::string> connection_offence(const NodeNameIndex& name, ConnectionKind kind,
                                            const std::string& prefix) {
  if (name.is_piping_port && kind == ConnectionKind::kSegmentWithoutStock) {
    if (name.name.empty()) return {"A segment without stock attaches to a stock."};
    return {"A segment without stock attaches to a piping port",
            formatted("(Portname (=\"%s\") is like %si,i=1,2,3,...)", name.name, prefix)};
  }
  if (!name.is_piping_port && kind == ConnectionKind::kComponentToStock) {
    return {"Stock connects to a non-Piping port",
            formatted("(Portname (=\"%s\") is unequal %si,i=1,2,3,...)", name.name, prefix)};
  }
  return {};
}

// Looks at the first entry alone, and the test for an empty map has to come first, since begin()
// could not be read otherwise. An empty title or a reference value counts as no size.
bool has_size(const CharxMap& size) {
  return !size.empty() && !size.begin()->first.empty() &&
         size.begin()->second.GetType() != CharxType::kReference;
}

// The size's title and value, for the messages.
std::string size_text(const CharxMap& size) {
  if (!has_size(size)) return "none";
  return size.begin()->first + " = " + size.begin()->second.GetString();
}

void report_size_conflict(RuleRun& rule, const ConnectingNode& other, const CharxMap& own_size,
                          const CharxMap& other_size) {
  // Taken once, so that the marker and the line that points to it carry the same number.
  const int number = rule.next_offence();
  std::vector<std::string> lines{
      "Connected ports have different nominal sizes",
      formatted("(%s at one side, %s at the other)", size_text(own_size), size_text(other_size))};
  PIP_UTL_create_conflict_marker(kSizeMarkerPrefix, KXS::Routing::GetPositionInContext(other.port),
                                 formatted("%d", number), rule.title(), lines);
  // Added after the marker is made, as the pointer to the marker belongs in the message only.
  lines.push_back(formatted("(See nominal size marking %d)", number));
  rule.tell(lines);
}

}  // namespace

void piping_rule_incompatible_connections() {
  const PipingRuleSettings& settings = piping_rules_load_settings();
  if (!settings.loaded) return;
  RuleRun rule{settings.connections_title, RuleRun::Severity::kWarning};
  for (const Tag port : ports_of_work_part()) {
    // Tested before each port, so a stop given to one message prevents the next marker too.
    if (rule.stopped()) break;
    Tag node = component_of(port);
    if (node == kNullTag) node = ROUTE_ask_object_stock(port);
    if (node == kNullTag) continue;
    const ConnectingNode other =
        PIP_UTL_get_connecting_object_node(node, port, settings.component_attribute);
    if (other.kind != ConnectionKind::kComponentToStock &&
        other.kind != ConnectionKind::kSegmentWithoutStock) {
      continue;
    }
    // The name judged is that of the port in the loop, while the marker below goes to the port at
    // the other side.
    std::vector<std::string> lines =
        connection_offence(PIP_UTL_get_node_name_index(port, settings.port_name_prefix), other.kind,
                           settings.port_name_prefix);
    if (lines.empty()) continue;
    const int number = rule.next_offence();
    PIP_UTL_create_conflict_marker(kConnectionMarkerPrefix,
                                   KXS::Routing::GetPositionInContext(other.port),
                                   formatted(" %d", number), rule.title(), lines);
    // With messages turned off the offences are still counted and marked; only the message is
    // skipped.
    if (rule.quiet()) continue;
    lines.push_back(formatted("(See the connection's check label %d)", number));
    rule.tell(lines);
  }
}

void piping_rule_nominal_sizes() {
  const PipingRuleSettings& settings = piping_rules_load_settings();
  if (!settings.loaded) return;
  RuleRun rule{settings.sizes_title, RuleRun::Severity::kWarning};
  // Holds the far ports of pairs already met, so that a pair is judged once: when A leads to B, B
  // is entered here and skipped when its own turn comes.
  std::unordered_set<Tag> visited;
  const auto size_at = [&](Tag node, Tag port) {
    return PIP_UTL_get_node_nominal_size(node, port, settings.size_prefix,
                                         settings.port_name_prefix);
  };
  for (const Tag port : ports_of_work_part()) {
    if (rule.stopped()) break;
    if (visited.contains(port)) continue;
    // The stock comes first here and the component second, the reverse of the connections rule,
    // which matters for a port that has both.
    Tag node = ROUTE_ask_object_stock(port);
    if (node == kNullTag) node = component_of(port);
    if (node == kNullTag) continue;
    const ConnectingNode other =
        PIP_UTL_get_connecting_object_node(node, port, settings.component_attribute);
    if (other.port == kNullTag) continue;
    if (other.kind != ConnectionKind::kComponentToStock &&
        other.kind != ConnectionKind::kComponentToComponent &&
        other.kind != ConnectionKind::kStockToStock) {
      continue;
    }
    // Entered before the sizes are compared, so that a pair found equal is not looked at again
    // either.
    visited.insert(other.port);
    const CharxMap own_size = size_at(node, port);
    const CharxMap other_size = size_at(other.node, other.port);
    if (!has_size(own_size) && !has_size(other_size)) continue;
    // With a size at one side alone the sides differ; there is nothing to compare.
    if (has_size(own_size) && has_size(other_size) &&
        PIP_UTL_compare_charx(own_size.begin()->second, other_size.begin()->second)
            .value_or(false)) {
      // Reached only when the comparison says equal; one that gives no answer counts as a
      // difference and is reported.
      continue;
    }
    report_size_conflict(rule, other, own_size, other_size);
  }
}
