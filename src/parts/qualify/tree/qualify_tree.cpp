// Builds the tree of Qualify Part from the work part, and keeps its nodes and rows in step.
#include "parts/qualify/tree/qualify_tree.h"

#include <algorithm>
#include <unordered_set>

#include "host/journal/qualification.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/port_properties.h"
#include "host/system/errors.h"
#include "parts/qualify/part_content.h"
#include "parts/qualify/tree/qualify_session.h"

namespace {

// The rows' check states, in the order of kIconNames.
enum Icon : unsigned {
  kNoIcon = kNoCheckBox,
  // The states count on from here in step with kIconNames: kSectionIcon, two further on, shows the
  // third name, sect1d_thinibeam. A new icon needs its place in both lists.
  kPortIcon = kFirstStateIcon,
  kTerminalIcon,
  kSectionIcon,
  kAnchorIcon,
  kPathIcon,
  kFaceIcon,
  kCsysIcon,
};
const std::vector<std::string> kIconNames{
    "rt_port", "rt_port_terminal", "sect1d_thinibeam", "anchor", "rt_path", "select_face", "csys"};

Tags work_part_entities(EntityType type) {
  return RM_cycle_entities_by_type(CONTEXT_ask_work_part(), type);
}

Tags curves_of_path(Tag path) {
  return unjournaled<VQOpen::Routing::BuiltInPath>().GetCurves(path);
}
Tags overstock_faces() { return ROUTE_ask_overstock_faces(CONTEXT_ask_work_part()); }

// Works from the node's kind and from what the model holds at the moment, so a row whose content
// changes needs update_icon() to show it. A category has no object and so gets no icon.
Icon icon_of(const QualifyNode& node) {
  // Asked before the test for an object, since this node is built without one and stands for
  // whatever faces the model lists.
  if (node.kind == NodeKind::kOverstockFaces)
    return overstock_faces().empty() ? kNoIcon : kFaceIcon;
  if (node.object == kNullTag) return kNoIcon;
  switch (node.kind) {
    case NodeKind::kTerminalPort:
      return kTerminalIcon;
    case NodeKind::kBuiltInPath:
      // A path without curves keeps its row but shows no icon, as there is nothing to highlight
      // for it.
      return curves_of_path(node.object).empty() ? kNoIcon : kPathIcon;
    case NodeKind::kAnchor:
      return kAnchorIcon;
    case NodeKind::kSimpleSection:
    case NodeKind::kDetailSection:
      return kSectionIcon;
    // The category shares this kind with its object's row, but it has no object and has been
    // answered above.
    case NodeKind::kCoordinateSystem:
      return kCsysIcon;
    default:
      return kPortIcon;
  }
}

// In the work part's own terms.
Tags objects_shown_by(const QualifyNode& node) {
  if (node.kind == NodeKind::kOverstockFaces) return overstock_faces();
  // A terminal without a port has no object either, so this must come before the null test. Its
  // multi-port is shown in its place.
  if (node.kind == NodeKind::kTerminalName) return {node.multi_port};
  if (node.object == kNullTag) return {};
  if (node.kind == NodeKind::kBuiltInPath) return curves_of_path(node.object);
  // Of the fixed nodes only Simple and Detail can get this far with an object, and a cross section
  // is shown by its curves. The remaining objects are shown as themselves.
  return node.is_fixed() ? ES_ROUTE_ask_cross_curves(node.object) : Tags{node.object};
}

// A port must pass all three tests to get a row: one that is extracted, a division port or a stock
// port is left out.
bool qualifies_part(Tag port) {
  return !ROUTE_ask_port_is_extracted(port) && !ROUTE_ask_port_is_division_port(port) &&
         !KXS::Routing::IsStockPort(port);
}

}  // namespace

// Must run before anything that touches a row, since list_ is null until then. The tree only
// points to the list and does not own it.
void QualifyTree::create(const void* dialog, ROUTE_EASYTL_fns_s callbacks) {
  list_ = &create_easy_tree(dialog, MT_recreate_tree_control(control_), nat110("Routing Object"),
                            std::move(callbacks));
  list_->set_checkmark_icons(kIconNames);
}

// Building

void QualifyTree::route_qualify_build_tree() {
  // The list and both maps are emptied together, so that no row is left without its node or the
  // other way round.
  list_->clear();
  nodes_.clear();
  nodes_by_object_.clear();
  // Numbering starts again at 13, so after a rebuild an id may stand for another object. Ids must
  // not be kept across this call.
  next_id_ = kFirstObjectNode;

  // The fixed nodes come first: add() looks up the parent of each new node, and the cross section
  // step fills nodes that must already exist.
  add_fixed_nodes();
  route_qualify_add_port_nodes();
  route_qualify_add_path_nodes();
  route_qualify_add_anchor_nodes();
  route_qualify_find_cross_sections();
  route_qualify_add_csys_node();
}

void QualifyTree::add_fixed_nodes() {
  using enum NodeKind;
  // A parent stands before its children here, since add() looks it up with at(), which throws for
  // an unknown id. Fitting (2), for example, needs Ports (1) to be there.
  const QualifyNode fixed[] = {
      {kPortsNode, kTopLevel, kCategory, nat110("Ports")},
      {kFittingPortsNode, kPortsNode, kCategory, nat110("Fitting")},
      {kFixturePortsNode, kPortsNode, kCategory, nat110("Fixture")},
      {kMultiPortsNode, kPortsNode, kCategory, nat110("Multi")},
      {kPathsNode, kTopLevel, kCategory, nat110("Built-in Paths")},
      {kAnchorsNode, kTopLevel, kCategory, nat110("Anchors")},
      {kCrossSectionsNode, kTopLevel, kCategory, nat110("Cross Section")},
      {kSimpleSectionNode, kCrossSectionsNode, kSimpleSection,
       qualify_text("TableObjOptions1", "Simple")},
      {kDetailSectionNode, kCrossSectionsNode, kDetailSection,
       qualify_text("TableObjOptions2", "Detail")},
      {kOverstockFacesNode, kTopLevel, kOverstockFaces, nat110("Overstock Faces")},
      {kCoordinateSystemsNode, kTopLevel, kCoordinateSystem,
       nat110("Formboard Placement Coordinate System")},
  };
  for (const QualifyNode& node : fixed) add(node);
}

// The one place where a row and its node come into being, which keeps the list, the parent's
// children and the index by object in step. The caller sees to it that the id is new and that the
// object has no row yet.
void QualifyTree::add(QualifyNode node) {
  list_->add_row(
      {.key = node.id, .parent = node.parent, .texts = {node.label}, .check_state = icon_of(node)});
  // kTopLevel is no node, so a top-level row is entered in no set of children.
  if (node.parent != kTopLevel) nodes_.at(node.parent).children.insert(node.id);
  // Null is never a key of the index, so node_of(kNullTag) finds nothing.
  if (node.object) nodes_by_object_[node.object] = node.id;
  // Moved from last, because the steps above still read the node.
  nodes_.emplace(node.id, std::move(node));
}

void QualifyTree::add_object(FixedNode category, NodeKind kind, Tag object,
                             const char* default_label) {
  // This lets the steps that add objects run again after a change: what already has a row is
  // passed over and only the missing rows are added.
  if (node_of(object)) return;
  // An unnamed object is labelled by its tag, so "PATH_%u" with tag 4711 gives PATH_4711. The
  // label is a copy and follows a later renaming only through set_label().
  add({next_id_++, category, kind,
       ES_is_entity_named(object) ? KXS::OM::UserObjectName(object)
                                  : formatted(default_label, object),
       object});
}

void QualifyTree::route_qualify_add_port_nodes() {
  Tags terminals;  // last, since a multi-port may be younger than its terminals
  for (const Tag port : work_part_entities(EntityType::kPort)) {
    if (!qualifies_part(port)) continue;
    KXS::Routing::IsTerminalPort(port) ? terminals.push_back(port) : add_port(port);
  }
  // By now each multi-port that qualifies has its row, which add_terminal_port() needs as the
  // parent.
  for (const Tag port : terminals) add_terminal_port(port);
}

// The tests run from the special to the general: fixture and multi-ports are sorted out before the
// port type is asked. An internal port gets no row and no message, while a type that is not
// expected raises an assertion.
void QualifyTree::add_port(Tag port) {
  if (KXS::Routing::IsFixturePort(port)) {
    add_object(kFixturePortsNode, NodeKind::kFixturePort, port, "FIXT_%u");
  } else if (KXS::Routing::IsMultiPort(port)) {
    add_object(kMultiPortsNode, NodeKind::kMultiPort, port, "MULT_%u");
    // The port surely has a row here, new or old. Running this for an old row too picks up
    // terminal names that have been added to the multi-port since.
    add_terminal_names(*node_of(port));
  } else if (ROUTE_ask_port_type(port) == PortType::kFitting) {
    add_object(kFittingPortsNode, NodeKind::kFittingPort, port, "FITT_%u");
  } else if (ROUTE_ask_port_type(port) != PortType::kInternal) {
    ERROR_assertion_failed(
        formatted("Port %d is of port type not listed to be added in Qualify Part", port));
  }
}

// Compares the multi-port's virtual terminals with the labels below its row. With rows 1 and 2 and
// virtual terminals 2 and 3, only 3 is added.
void QualifyTree::add_terminal_names(const QualifyNode& multi_port) {
  // The views point into the labels of the nodes. Adding to nodes_ may rehash it but does not move
  // its elements, so the views and multi_port stay valid throughout the loop.
  std::unordered_set<std::string_view> listed;
  for (const NodeId child : multi_port.children) listed.insert(node(child).label);
  for (const std::string& name : ROUTE_ask_multiport_virtual_terminals(multi_port.object)) {
    if (listed.contains(name)) continue;
    add({next_id_++, multi_port.id, NodeKind::kTerminalName, name, kNullTag, multi_port.object});
  }
}

void QualifyTree::add_terminal_port(Tag port) {
  const QualifyNode* owner = node_of(KXS::Routing::GetMultiPortFromTerminalPort(port));
  // A terminal is left out when its multi-port has no row, for instance because that port did not
  // qualify, or when it has a row already.
  if (!owner || node_of(port)) return;
  add({next_id_++, owner->id, NodeKind::kTerminalPort, ROUTE_ask_terminal_name(port), port,
       owner->object});
}

void QualifyTree::route_qualify_add_path_nodes() {
  for (const Tag path : built_in_paths_of(CONTEXT_ask_work_part())) {
    add_object(kPathsNode, NodeKind::kBuiltInPath, path, "PATH_%u");
  }
}

void QualifyTree::route_qualify_add_anchor_nodes() {
  for (const Tag anchor : work_part_entities(EntityType::kAnchor)) {
    // An anchor that fails this test gets no row, and the same test sifts the cross sections.
    if (!route_qualify_is_free_cs_or_anchor(anchor)) continue;
    add_object(kAnchorsNode, NodeKind::kAnchor, anchor, "ANCH_%u");
  }
}

// Only the first of each style has a row.
void QualifyTree::route_qualify_find_cross_sections() {
  for (const Tag section : work_part_entities(EntityType::kCrossSection)) {
    const StockStyle style = ES_ROUTE_ask_cross_style(section);
    if (style == StockStyle::kCenterline || !route_qualify_is_free_cs_or_anchor(section)) continue;
    // Whatever is neither centerline nor simple counts as detail.
    const NodeId id = style == StockStyle::kSimple ? kSimpleSectionNode : kDetailSectionNode;
    // A node that has a section keeps it, so running this again fills only a node that is empty,
    // such as one cleared with set_object().
    if (node(id).object == kNullTag) set_object(id, section);
  }
}

void QualifyTree::route_qualify_add_csys_node() {
  if (const Tag csys = KXS::Routing::FindDesignatedCSysInPart(CONTEXT_ask_work_part())) {
    add_object(kCoordinateSystemsNode, NodeKind::kCoordinateSystem, csys, "CSYS_%u");
  }
}

// Changing

void QualifyTree::open_category(FixedNode category) const {
  for (const FixedNode id : {kPortsNode, kCrossSectionsNode}) {
    list_->set_node_expanded(id, id == category);
  }
}

// Gives an existing row another object, or none with kNullTag, while its id, label and place in
// the tree stay.
void QualifyTree::set_object(NodeId id, Tag object) {
  QualifyNode& changed = nodes_.at(id);
  // Takes the old object out of the index in the same step that stores the new one. If the old one
  // was null, there is nothing to erase.
  nodes_by_object_.erase(std::exchange(changed.object, object));
  if (object) nodes_by_object_[object] = id;
  // The kind must change before the icon is worked out below, as icon_of() chooses by kind.
  if (object && changed.is_terminal()) changed.kind = NodeKind::kTerminalPort;
  update_icon(id);
}

void QualifyTree::set_label(NodeId id, std::string_view label) {
  // The label is held by the node and by the list, and both must change: sorting and renaming read
  // the node's copy.
  nodes_.at(id).label = label;
  list_->set_node_column(id, 0, label);
}

void QualifyTree::update_icon(NodeId id) const { list_->set_node_checked(id, icon_of(node(id))); }

// Takes the rows below first, each of which strikes itself from this node's children, so the loop
// ends when the set is empty. Not for a top-level row, whose parent has no node to look up.
void QualifyTree::remove(NodeId id) {
  const QualifyNode& removed = node(id);
  while (!removed.children.empty()) remove(*removed.children.begin());
  list_->set_node_selected(id, false);  // a row that just goes would tell nobody
  list_->remove_node(id);
  nodes_.at(removed.parent).children.erase(id);
  nodes_by_object_.erase(removed.object);
  // Comes last, since it destroys the node that removed refers to.
  nodes_.erase(id);
}

// Finding

const QualifyNode* QualifyTree::node_of(Tag object) const {
  const auto found = nodes_by_object_.find(object);
  return found == nodes_by_object_.end() ? nullptr : &node(found->second);
}

Tags QualifyTree::cross_sections() const {
  Tags sections{node(kSimpleSectionNode).object, node(kDetailSectionNode).object};
  // Leaves none, one or two sections, with Simple before Detail.
  std::erase(sections, kNullTag);
  return sections;
}

std::vector<NodeId> QualifyTree::route_qualify_find_nodes_of_object(Tag picked) const {
  // The nodes hold objects in the work part's own terms, while a pick may be an occurrence of one.
  const Tag object = OCC_ask_prototype_of_occ(picked);
  if (const QualifyNode* own = node_of(object)) return {own->id};

  const auto [type, subtype] = RM_ask_entity_type_and_subtype(object);
  // A face can stand only for the Overstock Faces row, and only while the model counts it among
  // those faces.
  if (type == EntityType::kSolid && subtype == kFaceSubtype) {
    if (std::ranges::count(overstock_faces(), object) > 0) return {kOverstockFacesNode};
    return {};
  }
  if (type == EntityType::kSolid && subtype != kEdgeSubtype) return {};  // a body
  std::vector<NodeId> found;
  // Edges and curves have no row themselves, so the search goes to the objects that use them. A
  // curve shared by a built-in path and the simple section gives both rows.
  for (const Tag user : om::referrers(object)) {
    const QualifyNode* shown = node_of(user);
    // A port or anchor may refer to a curve without being shown by it, so it is not taken. The
    // fixed nodes that an object can lead to are Simple and Detail.
    const bool is_made_of_curves =
        shown && (shown->kind == NodeKind::kBuiltInPath || shown->is_fixed());
    if (is_made_of_curves) found.push_back(shown->id);
  }
  return found;
}

Tags QualifyTree::route_qualify_ask_node_objects(NodeId id) const {
  Tags objects = objects_shown_by(node(id));
  // The reverse of the step to the prototype in route_qualify_find_nodes_of_object(): what is
  // shown must be the occurrence in the work part's context.
  for (Tag& object : objects) object = ASSY_get_occ_in_work_occ(object);
  return objects;
}
