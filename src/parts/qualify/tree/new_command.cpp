// New: creates an object in each selected category.
#include "framework/services/highlighting.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "parts/qualify/editors.h"
#include "parts/qualify/tree/editor_choice.h"
#include "parts/qualify/tree/tree_commands.h"

namespace {

// Creates one kind of object for a selected category row and shows the result in the tree.
// create_in picks the function for the category; that function may first ask whether the object
// suits the part, then runs the classic dialog or the block command and returns a Creation. The
// response decides whether a change is reported, while rows are added only if there is an object
// to show as well.
struct Creation {
  Response response = Response::kCancel;
  bool has_object = true;  // which a block command does not tell
};

// The command may be cancelled after it has applied, so what counts is that the part gained one.
Creation create_by_command(std::string_view command, EntityType type,
                           const BlockArgument& data = {}) {
  const auto count = [type] {
    return RM_cycle_entities_by_type(CONTEXT_ask_work_part(), type).size();
  };
  const std::size_t before = count();
  const Response response = UIFW_create_command(command, {}, data);
  // With two ports before and three after, a Cancel becomes kOk. If the count has not grown, the
  // command's own response stands.
  return {count() > before ? Response::kOk : response};
}

Creation create_by_dialog(const std::function<Response(Tag&)>& dialog) {
  Tag created = kNullTag;
  const Response response = dialog(created);
  // A tag that is still null means that the dialog made nothing, even if it ended with OK.
  return {response, created != kNullTag};
}

Creation create_ports(const QualifySession& session, RoutePortKind kind) {
  if (!session.is_fitting() &&
      !is_wanted_anyway("Port in Stock Part", {"Stock parts should not contain ports.",
                                               "Do you want to create a port anyway?"})) {
    // An empty Creation holds kCancel, so declining adds no rows and reports no change.
    return {};
  }
  if (!uses_classic_editors()) {
    // The mode counts from kFitting, which gives 0, so it depends on the order of the kinds in
    // RoutePortKind.
    const int mode = static_cast<int>(kind) - static_cast<int>(RoutePortKind::kFitting);
    return create_by_command(kPortCommand, EntityType::kPort, mode);
  }
  const auto [response, ports] = route_create_port(kNullTag, kind);
  if (kind == RoutePortKind::kMulti && is_change(response)) {
    // A new multi-port goes straight on to its terminals. Several may come from one dialog, so the
    // one being asked about is highlighted meanwhile. What the terminal dialog answers does not
    // alter the result.
    for (const Tag port : ports) {
      UI_ROUTE_highlight_tag(port);
      route_qualify_assign_terminals(port);
      UI_ROUTE_unhighlight_tag(port);
    }
  }
  return {response, !ports.empty()};
}

Creation create_path(const QualifySession& session) {
  if (!session.is_fitting() &&
      !is_wanted_anyway("Built-in Path in Stock Part",
                        {"Stock parts should not contain built-in paths.",
                         "Do you want to create a built-in path anyway?"})) {
    return {};
  }
  return uses_classic_editors() ? create_by_dialog(route_built_in_path)
                                : Creation{UIFW_create_command(kPathCommand)};
}

Creation create_anchor(const QualifySession& session) {
  if (!uses_classic_editors()) return create_by_command(kAnchorCommand, EntityType::kAnchor);
  // The lambda supplies the second argument of route_anchor, which create_by_dialog knows nothing
  // of; it is true for a part that is not a fitting.
  return create_by_dialog([&](Tag& anchor) { return route_anchor(anchor, !session.is_fitting()); });
}

Creation create_csys() {
  return uses_classic_editors() ? create_by_dialog(route_coordinate_system)
                                : Creation{UIFW_create_command(kCsysCommand)};
}

bool create_in(QualifySession& session, NodeId category) {
  // add_rows is the tree's method for this category. It is called before the category is expanded,
  // so that the new row is there to be seen.
  const auto show = [&](const Creation& creation, void (QualifyTree::*add_rows)()) {
    if (is_change(creation.response) && creation.has_object) {
      (session.tree.*add_rows)();
      session.tree.list().set_node_expanded(category, true);
    }
    // Rests on the response alone: a dialog closed with OK that made no object still counts as a
    // change.
    return is_change(creation.response);
  };
  const auto show_ports = [&](RoutePortKind kind) {
    return show(create_ports(session, kind), &QualifyTree::route_qualify_add_port_nodes);
  };

  switch (category) {
    case kFittingPortsNode:
      return show_ports(RoutePortKind::kFitting);
    case kFixturePortsNode:
      return show_ports(RoutePortKind::kFixture);
    case kMultiPortsNode:
      return show_ports(RoutePortKind::kMulti);
    case kPathsNode:
      return show(create_path(session), &QualifyTree::route_qualify_add_path_nodes);
    case kAnchorsNode:
      return show(create_anchor(session), &QualifyTree::route_qualify_add_anchor_nodes);
    case kCoordinateSystemsNode:
      return show(create_csys(), &QualifyTree::route_qualify_add_csys_node);
    // Other rows, such as those of single objects, have nothing to create.
    default:
      return false;
  }
}

}  // namespace

bool route_qualify_new_cb(QualifySession& session) {
  bool changed = false;
  // The |= runs create_in for later rows too, where || would stop at the first change.
  for (const NodeId id : session.selection.in_label_order()) changed |= create_in(session, id);
  return changed;
}
