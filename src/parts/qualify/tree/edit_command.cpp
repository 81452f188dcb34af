// Edit: opens the editor of each selected row, in the order of their labels.
#include <span>

#include "framework/services/object_edits.h"
#include "host/journal/displayable_object.h"
#include "host/journal/ports.h"
#include "host/part/context.h"
#include "host/routing/qualification.h"
#include "parts/qualify/editors.h"
#include "parts/qualify/part_content.h"
#include "parts/qualify/tree/editor_choice.h"
#include "parts/qualify/tree/tree_commands.h"

namespace {

// Each editing function takes its node by value, since it may remove or change the original.

Response edit_port(QualifyTree& tree, QualifyNode node, RoutePortKind kind) {
  if (uses_classic_editors()) return route_create_port(node.object, kind).response;

  const Response response = UIFW_edit_with_undo_command(kPortCommand, node.object);
  if (is_change(response)) {  // perhaps to another name or kind
    // Removing the row first makes the call below build it again from the port as it now is.
    tree.remove(node.id);
    tree.route_qualify_add_port_nodes();
  }
  return response;
}

// A terminal name that gets a port becomes that port's row.
Response edit_terminal(QualifyTree& tree, QualifyNode node) {
  // A copy that the placing dialog may fill: null for a bare name, and still null afterwards if no
  // port was placed.
  Tag terminal = node.object;
  const Response response = route_place_terminal_port(node.label, node.multi_port, terminal);
  // The test is on the tag and not on the response, so a port that was placed is taken over even
  // if the dialog ended with Cancel or Back. A row that already had a port needs no conversion.
  if (terminal == kNullTag || node.kind != NodeKind::kTerminalName) return response;

  const auto multi_ports = journaled<VQOpen::Routing::MultiPort>();
  // The port gets the name before the multi-port gives up the virtual terminal and takes the port
  // in its place. Thus the name passes from one to the other, and the multi-port does not end up
  // listing both.
  UI_ELEC_ja_set_string_characteristic(terminal, charx_title::kUniqueId, node.label);
  multi_ports.RemoveVirtualTerminals(node.multi_port, std::span{&node.label, 1});
  multi_ports.AddTerminalPorts(node.multi_port, {terminal});
  // The row keeps its id, so the loop in route_qualify_edit_cb can still come back to it.
  tree.set_object(node.id, terminal);
  journaled<VQOpen::DisplayableObject>().RedisplayObject(terminal);
  return response;
}

Response edit_all_terminals(QualifyTree& tree, Tag multi_port) {
  const Response response = UIFW_edit_with_undo_command(kTerminalsCommand, multi_port);
  // The terminals' rows hang under the multi-port's, so the whole branch is dropped and built
  // again. Node ids taken before this may no longer be in the tree.
  if (is_change(response)) tree.remove(tree.node_of(multi_port)->id);
  tree.route_qualify_add_port_nodes();
  return response;
}

Response edit_path(const QualifyTree& tree, QualifyNode node) {
  const Response response = uses_classic_editors()
                                ? route_built_in_path(node.object)
                                : UIFW_edit_with_undo_command(kPathCommand, node.object);
  // The icon is refreshed after Cancel too; the row itself stays.
  tree.update_icon(node.id);
  return response;
}

Response edit_anchor(QualifySession& session, QualifyNode node) {
  const Response response = uses_classic_editors()
                                ? route_anchor(node.object, !session.is_fitting())
                                : UIFW_edit_with_undo_command(kAnchorCommand, node.object);
  if (is_change(response)) {  // perhaps to another name
    session.tree.remove(node.id);
    session.tree.route_qualify_add_anchor_nodes();
  }
  return response;
}

bool may_have_cross_section(PartCategory category, StockStyle style) {
  constexpr std::string_view kTitle = "Cross Section in Fitting Part";
  // Stock takes either style without a question. A part of no type is refused with an error, and
  // in the remaining categories a detailed section is refused while a simple one is left to the
  // user.
  if (category == PartCategory::kStock) return true;
  if (category == PartCategory::kNone) {
    mtErrorDialog("Qualify Part",
                  qualify_text("Cross Section Part Type None",
                               "Cross Section cannot be qualified with Route Part Type None."));
    return false;
  }
  if (style == StockStyle::kDetail) {
    mtWarningDialog(kTitle, "Fitting parts cannot contain Detailed cross section");
    return false;
  }
  return is_wanted_anyway(kTitle,
                          "Fitting parts can only contain simple circular, rectangular, and flat "
                          "oval cross sections. Do you want to create a cross section anyway? ");
}

Response open_cross_section_editor(QualifyTree& tree, QualifyNode node, StockStyle style) {
  if (uses_classic_editors()) {
    const Response response = route_cross_section(node.object, style);
    // node is this function's own copy, so the tag that the dialog leaves in it has to be written
    // back to the row.
    tree.set_object(node.id, node.object);
    return response;
  }
  const int mode = static_cast<int>(style);
  if (node.object) return UIFW_edit_with_undo_command(kCrossSectionCommand, node.object, mode);
  const Response response = UIFW_create_command(kCrossSectionCommand, {}, mode);
  // The create command returns a response but no tag, so the tree has to look for the new section
  // itself.
  if (is_change(response)) tree.route_qualify_find_cross_sections();
  return response;
}

Response edit_cross_section(QualifySession& session, NodeId id, StockStyle style) {
  QualifyTree& tree = session.tree;
  // A refusal is passed on as Cancel, so that the caller counts no change.
  if (!may_have_cross_section(session.part_type.category, style)) return Response::kCancel;
  if (style == StockStyle::kSimple) route_qualify_show_all_cs_curves();

  const Response response = open_cross_section_editor(tree, tree.node(id), style);
  // The row is read again by its id, because the editor may have given it another section or its
  // first one.
  const Tag section = tree.node(id).object;
  // From here on, a fitting part's section of shape kOther is deleted again. Stock parts,
  // cancelled edits and sections of other shapes keep what the editor left.
  if (!session.is_fitting() || !is_change(response) || section == kNullTag ||
      KXS::Routing::GetCrossSectionShape(section) != CrossSectionShape::kOther) {
    return response;
  }
  // Has to be asked before the section is deleted. A section without curves was emptied in the
  // editor, so its removal counts as a change; one that still has curves is reported as cancelled.
  const bool was_emptied = ES_ROUTE_ask_cross_curves(section).empty();
  route_qualify_delete_cross_section(section);
  tree.set_object(id, kNullTag);
  return was_emptied ? response : Response::kCancel;
}

Response edit_overstock_faces(const QualifyTree& tree) {
  if (KXS::Routing::GetPartManager(CONTEXT_ask_work_part()) == kNullTag) {
    mtErrorDialog("Qualify Faces",
                  {"Work part is not qualified as a routing part.",
                   "Qualify the part to specify faces for overstock application."});
    return Response::kCancel;
  }
  const Response response = UIFW_create_command("KXS::RoutingUI::OverstockFaces");
  tree.update_icon(kOverstockFacesNode);
  return response;
}

Response edit_csys(QualifyTree& tree, QualifyNode node) {
  if (node.is_fixed()) return Response::kCancel;
  Tag csys = node.object;
  const Response response = uses_classic_editors()
                                ? route_coordinate_system(csys)
                                : UIFW_edit_with_undo_command(kCsysCommand, csys);
  // The classic dialog may put another system into csys, and the row is built anew only if it did:
  // OK with the same tag leaves the row alone. After the command, any change rebuilds it.
  if (is_change(response) && (!uses_classic_editors() || csys != node.object)) {
    tree.remove(node.id);
    tree.route_qualify_add_csys_node();
  }
  return response;
}

Response edit_row(QualifySession& session, const QualifyNode& node) {
  QualifyTree& tree = session.tree;
  switch (node.kind) {
    case NodeKind::kFittingPort:
      return edit_port(tree, node, RoutePortKind::kFitting);
    case NodeKind::kFixturePort:
      return edit_port(tree, node, RoutePortKind::kFixture);
    case NodeKind::kMultiPort:
      return edit_port(tree, node, RoutePortKind::kMulti);
    case NodeKind::kTerminalName:
    case NodeKind::kTerminalPort:
      if (uses_classic_editors()) return edit_terminal(tree, node);
      return edit_all_terminals(tree, node.multi_port);
    case NodeKind::kBuiltInPath:
      return edit_path(tree, node);
    case NodeKind::kAnchor:
      return edit_anchor(session, node);
    case NodeKind::kSimpleSection:
      // Sections are passed by id, not by node, since their row is read again after the editor
      // closes.
      return edit_cross_section(session, node.id, StockStyle::kSimple);
    case NodeKind::kDetailSection:
      return edit_cross_section(session, node.id, StockStyle::kDetail);
    case NodeKind::kOverstockFaces:
      return edit_overstock_faces(tree);
    case NodeKind::kCoordinateSystem:
      return edit_csys(tree, node);
    case NodeKind::kCategory:
      break;
  }
  return Response::kCancel;
}

}  // namespace

bool route_qualify_edit_cb(QualifySession& session) {
  const std::vector<NodeId> ids = session.selection.in_label_order();
  bool changed = false;
  // The index is signed because Back can take it below zero. Back at index 2 finds next at 3 and
  // sets it to 1, so the row before opens again; at index 0 it goes from 1 to -1, which ends the
  // loop.
  for (std::ptrdiff_t next = 0; next >= 0 && next < std::ssize(ids);) {
    const NodeId id = ids[next++];
    if (!session.tree.contains(id)) continue;  // an earlier editor had its row built anew

    // Read before the editor runs, since the row may be gone afterwards.
    const bool is_terminal = session.tree.node(id).is_terminal();
    const Response response = edit_row(session, session.tree.node(id));
    changed |= is_change(response);
    if (is_terminal && !uses_classic_editors()) break;          // that command covers all terminals
    if (is_terminal && response == Response::kBack) next -= 2;  // to the one before, if any
  }
  return changed;
}
