// The commands that give the part and its objects their details: terminals, characteristics,
// descriptors and variant options.
#include "host/part/entity_types.h"
#include "parts/qualify/characteristics/characteristic_dialogs.h"
#include "parts/qualify/editors.h"
#include "parts/qualify/tree/editor_choice.h"
#include "parts/qualify/tree/tree_commands.h"

namespace {

// Each once. A terminal stands for its multi-port.
Tags ports_to_assign(const QualifySession& session) {
  Tags ports;
  // The null tag counts as seen from the start, so rows that have neither a port nor a multi-port
  // drop out. A multi-port selected with two of its terminals gives one tag.
  TagSet seen{kNullTag};
  for (const NodeId id : session.selection.in_label_order()) {
    const QualifyNode& node = session.tree.node(id);
    const bool is_port = node.kind == NodeKind::kFittingPort || node.kind == NodeKind::kMultiPort;
    const Tag port = is_port ? node.object : node.multi_port;
    if (seen.insert(port).second) ports.push_back(port);
  }
  return ports;
}

}  // namespace

bool route_qualify_assign_terminals_cb(QualifySession& session) {
  QualifyTree& tree = session.tree;
  // Set before the first editor opens, so it holds whatever the editors answer.
  session.committed = true;
  bool changed = false;
  Tags expanded;
  for (const Tag port : ports_to_assign(session)) {
    // The classic dialog keeps its changes on Cancel too, so its rows are always built anew.
    const bool is_classic = uses_classic_editors();
    const Response response = is_classic ? route_qualify_assign_terminals(port)
                                         : UIFW_edit_with_undo_command(kTerminalsCommand, port);
    changed |= is_change(response);
    if (!is_classic && !is_change(response)) continue;
    const NodeId id = tree.node_of(port)->id;
    // Whether the row is open must be asked before it is removed. The port is remembered rather
    // than the node id, because the row built later is looked up by its port.
    if (tree.list().ask_node_expanded(id)) expanded.push_back(port);
    tree.remove(id);
  }

  // One call after the loop builds the removed rows again.
  tree.route_qualify_add_port_nodes();
  for (const Tag port : expanded) {
    // A port may have no row any more, and is then passed over.
    if (const QualifyNode* node = tree.node_of(port)) tree.list().set_node_expanded(node->id, true);
  }
  return changed;
}

bool route_qualify_object_charx_cb(QualifySession& session) {
  bool changed = false;
  for (const NodeId id : session.selection.in_label_order()) {
    const QualifyNode& node = session.tree.node(id);
    if (node.object == kNullTag || node.kind == NodeKind::kCoordinateSystem) continue;
    // Unlike ||, the |= still opens the dialog for later rows once one has changed.
    changed |= is_change(route_assign_port_charx(node.object));
  }
  return changed;
}

bool route_qualify_descriptor_charx_cb(QualifySession&) {
  return is_change(route_descriptor_charx_dialog());
}

bool route_qualify_variant_options_cb(QualifySession&) {
  // Works on the current part, not on the selection. The command's response is not looked at, so
  // no change is reported.
  UIFW_create_command("KXS::RoutingUI::VariantOptions", RM_ask_current_part());
  return false;
}
