// Delete: removes the selected rows, and their objects from the part.
#include "framework/services/model_update.h"
#include "host/journal/ports.h"
#include "host/journal/route_manager.h"
#include "host/part/part.h"
#include "host/routing/port_features.h"
#include "host/routing/port_properties.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "parts/qualify/part_content.h"
#include "parts/qualify/tree/tree_commands.h"

namespace {

// A coordinate system only loses its designation.
void log_for_deletion(const QualifyNode& node) {
  // A terminal that is just a name has no object, so there is nothing to delete from the part.
  if (node.object == kNullTag) return;
  if (node.kind == NodeKind::kCoordinateSystem) {
    journaled<VQOpen::Routing::RouteManager>().SetDesignatedCsys(
        KXS::Part::GetPartOfObject(node.object), kNullTag);
    return;
  }
  // An object that belongs to a feature is deleted through that feature; the object itself is
  // listed when the feature tag is null.
  const Tag feature = PortFeatureParms_ask_feature_tag(node.object);
  journaled<VQOpen::Update>().AddToDeleteList(feature ? feature : node.object);
}

void take_off_multi_port(const QualifyNode& terminal) {
  const auto multi_ports = journaled<VQOpen::Routing::MultiPort>();
  if (terminal.object) {
    multi_ports.RemoveTerminalPorts(terminal.multi_port, {terminal.object});
  } else {
    // A terminal without a port is known to the multi-port by its name alone, so the label is
    // passed as a list of one.
    multi_ports.RemoveVirtualTerminals(terminal.multi_port, {&terminal.label, 1});
  }
}

// The array names its terminals, and deletes them too.
bool belongs_to_array(const QualifyNode& node) {
  // A null object ends the test first, so a terminal without a port never counts as part of an
  // array.
  if (node.object == kNullTag || route_count_port_array_users(node.object) == 0) return false;
  mtInformationDialog("Routing Delete Port",
                      {"This terminal port is part of a terminal port array.",
                       "Use the instance array functionality to delete it.",
                       formatted("Terminal Name: %s\n", ROUTE_ask_terminal_name(node.object))});
  return true;
}

void delete_leaf(QualifyTree& tree, const QualifyNode& node) {
  if (node.is_terminal()) take_off_multi_port(node);
  log_for_deletion(node);
  // The row goes last, because node refers to it and the steps above still read it.
  tree.remove(node.id);
}

void delete_with_terminals(QualifyTree& tree, const QualifyNode& multi_port) {
  log_for_deletion(multi_port);
  // The terminals' objects are listed while their rows can still be looked up, before the
  // multi-port's row is removed. They are not taken off the multi-port one by one, since it is
  // deleted with them.
  for (const NodeId terminal : multi_port.children) log_for_deletion(tree.node(terminal));
  tree.remove(multi_port.id);
}

// The row stays.
void delete_cross_section(QualifyTree& tree, const QualifyNode& node) {
  route_qualify_delete_cross_section(node.object);
  tree.set_object(node.id, kNullTag);
}

}  // namespace

bool route_qualify_delete_cb(QualifySession& session) {
  QualifyTree& tree = session.tree;
  const std::vector<NodeId> ids = session.selection.in_selection_order();
  // The ids were copied above, so the selection can be emptied before its rows are removed.
  session.selection.route_qualify_deselect_all();

  std::vector<NodeId> multi_ports;  // last, for some of their terminals may be selected too
  for (const NodeId id : ids) {
    const QualifyNode& node = tree.node(id);
    // Fixed rows are tested first, so that one with children is not taken for a multi-port.
    // Without an object they are left as they are.
    if (node.is_fixed()) {
      if (node.object) delete_cross_section(tree, node);
    } else if (!node.children.empty()) {
      multi_ports.push_back(id);
    } else if (!belongs_to_array(node)) {
      delete_leaf(tree, node);
    }
  }
  for (const NodeId id : multi_ports) delete_with_terminals(tree, tree.node(id));
  // One update follows after all rows, rather than one for each object on the delete list.
  update_to_newest_mark();
  return true;
}
