// The tree of Qualify Part: fixed categories, and under them a row for each of the work part's
// qualification objects. A node says what its row stands for; the list holds what the row shows.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "framework/services/easy_tree/easy_tree_list.h"

// A node's id is its row's key. Those of objects count on from kFirstObjectNode.
using NodeId = Tag;
enum FixedNode : NodeId {
  kTopLevel = 0,
  kPortsNode = 1,
  kFittingPortsNode = 2,
  kFixturePortsNode = 3,
  kMultiPortsNode = 4,
  kPathsNode = 5,
  kAnchorsNode = 6,
  kCrossSectionsNode = 7,
  kSimpleSectionNode = 8,
  kDetailSectionNode = 9,
  kOverstockFacesNode = 10,
  kCoordinateSystemsNode = 11,
  kFirstObjectNode = 13,
};

enum class NodeKind {
  kCategory = 0,
  kFittingPort = 1,
  kFixturePort = 2,
  kMultiPort = 3,
  kTerminalName = 4,  // a terminal that has no port yet
  kTerminalPort = 5,
  kBuiltInPath = 6,
  kAnchor = 7,
  kSimpleSection = 8,
  kDetailSection = 9,
  kOverstockFaces = 10,
  kCoordinateSystem = 11,  // their category too
};

struct ROUTE_qualify_node_s {
  bool is_fixed() const { return id < kFirstObjectNode; }
  bool is_terminal() const {
    return kind == NodeKind::kTerminalName || kind == NodeKind::kTerminalPort;
  }

  NodeId id = kTopLevel;
  NodeId parent = kTopLevel;
  NodeKind kind = NodeKind::kCategory;
  std::string label;
  Tag object = kNullTag;
  Tag multi_port = kNullTag;  // of a terminal
  std::set<NodeId> children;
};
using QualifyNode = ROUTE_qualify_node_s;

class QualifyTree {
 public:
  // For the dialog's tree item.
  const Tag& control() const { return control_; }
  const EasyTree& list() const { return *list_; }

  // The list lasts until destroy(), through every showing of the dialog and every undo within it.
  void create(const void* dialog, ROUTE_EASYTL_fns_s callbacks);
  void destroy() { MT_delete_tree_control(control_); }
  // All rows afresh, from the model.
  void route_qualify_build_tree();
  // Opens Ports or Cross Section, and closes the other.
  void open_category(FixedNode category) const;

  // Each adds the rows that are missing.
  void route_qualify_add_port_nodes();
  void route_qualify_add_path_nodes();
  void route_qualify_add_anchor_nodes();
  void route_qualify_find_cross_sections();
  void route_qualify_add_csys_node();

  bool contains(NodeId id) const { return nodes_.contains(id); }
  const QualifyNode& node(NodeId id) const { return nodes_.at(id); }
  // Null for an object that no row shows.
  const QualifyNode* node_of(Tag object) const;
  // The objects of the Simple and Detail nodes.
  Tags cross_sections() const;

  // A terminal name that is given a port becomes that port's row.
  void set_object(NodeId id, Tag object);
  void set_label(NodeId id, std::string_view label);
  void update_icon(NodeId id) const;
  // With the rows below it.
  void remove(NodeId id);

  // Between the rows and what stands for them in the graphics window.
  std::vector<NodeId> route_qualify_find_nodes_of_object(Tag picked) const;
  Tags route_qualify_ask_node_objects(NodeId id) const;

 private:
  void add_fixed_nodes();
  void add(QualifyNode node);
  void add_object(FixedNode category, NodeKind kind, Tag object, const char* default_label);
  void add_port(Tag port);
  void add_terminal_names(const QualifyNode& multi_port);
  void add_terminal_port(Tag port);

  Tag control_ = kNullTag;
  const EasyTree* list_ = nullptr;
  std::unordered_map<NodeId, QualifyNode> nodes_;
  std::unordered_map<Tag, NodeId> nodes_by_object_;
  NodeId next_id_ = kFirstObjectNode;
};
