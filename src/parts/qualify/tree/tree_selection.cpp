// Mirrors the tree's selection in the graphics window, and decides which commands it allows.
#include "parts/qualify/tree/tree_selection.h"

#include <algorithm>

#include "framework/services/highlighting.h"

namespace {

// Whether a row speaks for a command or against it; most rows have no say about most commands.
using Verdict = std::optional<bool>;

// For rules that can only speak in favour: when the condition fails the row has no say, and the
// verdict of another row may decide.
constexpr Verdict yes_if(bool condition) { return condition ? Verdict{true} : std::nullopt; }

// A part has one built-in path and one coordinate system.
bool takes_new_object(const QualifyNode& node) {
  switch (node.id) {
    case kFittingPortsNode:
    case kFixturePortsNode:
    case kMultiPortsNode:
    case kAnchorsNode:
      return true;
    case kPathsNode:
    case kCoordinateSystemsNode:
      return node.children.empty();
    default:
      return false;
  }
}

Verdict verdict_of(const QualifyNode& node, RowCommand command) {
  // A row can only object to New or keep silent, never speak for it. allows() takes silence from
  // all selected rows as consent, so a single unsuitable row is enough to block the command.
  if (command == RowCommand::kNew) return takes_new_object(node) ? Verdict{} : Verdict{false};
  if (node.kind == NodeKind::kCategory) return std::nullopt;
  switch (command) {
    case RowCommand::kEdit:
      // The Coordinate Systems category has the kind of its object, so the test for categories
      // above lets it through and it has to be told apart by id.
      return node.id != kCoordinateSystemsNode;
    case RowCommand::kDelete:
      // Among the fixed rows this admits Simple and Detail while they have a section. Overstock
      // Faces has no object and refuses.
      return !node.is_fixed() || node.object != kNullTag;
    case RowCommand::kAssignTerminals:
      if (node.id == kCoordinateSystemsNode) return false;
      return yes_if(node.is_terminal() || node.kind == NodeKind::kMultiPort);
    case RowCommand::kObjectCharx:
      // Of the fixed rows only Simple can speak for this, and only with a section. The others keep
      // silent.
      if (node.is_fixed()) return yes_if(node.id == kSimpleSectionNode && node.object != kNullTag);
      return yes_if(node.kind != NodeKind::kTerminalName &&
                    node.kind != NodeKind::kCoordinateSystem);
    default:
      // Rename ends up here, and the fixed rows refuse it.
      return !node.is_fixed();
  }
}

}  // namespace

TreeSelection::TreeSelection(const QualifyTree& tree) : tree_{tree} {
  using enum EntityType;
  // The first function lets only those candidates be picked that lead to at least one row. Both
  // functions hold this, so the selection must stay at its address while graphics_ is in use.
  SEL_set_defaults(
      graphics_, Gestures::kSingle | Gestures::kRectangle,
      [this](SelectionCandidate& candidate) {
        return !tree_.route_qualify_find_nodes_of_object(candidate.object).empty();
      },
      [this](const SelectionEvent& event) { route_qualify_selection_cb(event); });
  SEL_enable_rm_types(graphics_.mask,
                      {kPort, kSegment, kSolid, kAnchor, kPoint, kLine, kArc, kConic, kSpline});
  SEL_enable_triples(graphics_.mask, {{kSolid, kFaceSubtype, MaskDetail::kAnyFace}});
  SEL_enable_all_edges(graphics_.mask);
}

// Changes only the rows' selection in the list. The list then calls on_selected() or
// on_deselected(), which do the highlighting, so picking one curve of a path lights up the whole
// path.
void TreeSelection::route_qualify_selection_cb(const SelectionEvent& event) const {
  const auto set_selected = [this](const Tags& objects, bool selected) {
    for (const Tag object : objects) {
      for (const NodeId id : tree_.route_qualify_find_nodes_of_object(object)) {
        tree_.list().set_node_selected(id, selected);
      }
    }
  };
  set_selected(event.selected, true);
  set_selected(event.deselected, false);
}

void TreeSelection::on_selected(NodeId id) {
  const auto [entry, is_new] = rows_.try_emplace(id);
  // A second notice for the same row would count its objects twice, and they would then stay
  // highlighted after it is deselected.
  if (!is_new) return;
  Row& row = entry->second;
  row = {next_turn_++, tree_.route_qualify_ask_node_objects(id)};

  for (std::size_t command = 0; command < kRowCommandCount; ++command) {
    if (const Verdict verdict = verdict_of(tree_.node(id), static_cast<RowCommand>(command))) {
      // Keyed by turn, so the first entry of a command's map belongs to the row selected earliest.
      // Rows without a say leave no entry.
      verdicts_[command][row.turn] = *verdict;
    }
  }
  // Room for all of a row's objects at once: a built-in path's row shows thousands of curves, and
  // growing the tables one doubling at a time would take fresh memory for each doubling.
  rows_showing_.reserve(rows_showing_.size() + row.highlighted.size());
  graphics_.list.reserve(graphics_.list.size() + row.highlighted.size());
  for (const Tag object : row.highlighted) {
    const std::uint32_t showing = rows_showing_.find(object);
    if (showing == host::TagTable::kAbsent) {
      rows_showing_.insert(object, 1);
    } else {
      rows_showing_.renumber(object, showing + 1);
    }
    SEL_add_to_list(graphics_.list, object);
  }
  UI_ROUTE_highlight_objects(row.highlighted, Highlight::kOn);
}

void TreeSelection::on_deselected(NodeId id) {
  const auto entry = rows_.extract(id);
  // There is nothing to undo for a row that is not recorded, for instance after forget().
  if (!entry) return;
  Row& row = entry.mapped();

  for (auto& verdicts : verdicts_) verdicts.erase(row.turn);
  // Leaves in the row only those objects that no other selected row shows. A curve shown by two
  // rows goes from 2 to 1 and drops out here, so it stays highlighted; at 1 it leaves the table
  // and is unhighlighted below.
  std::erase_if(row.highlighted, [this](Tag object) {
    const std::uint32_t showing = rows_showing_.find(object);
    if (showing == host::TagTable::kAbsent || showing == 1) {
      rows_showing_.erase(object);
      return false;
    }
    rows_showing_.renumber(object, showing - 1);
    return true;
  });
  for (const Tag object : row.highlighted) SEL_find_and_remove_from_list(graphics_.list, object);
  UI_ROUTE_highlight_objects(row.highlighted, Highlight::kOff);
}

// Clears the records only: it neither switches off highlighting nor deselects rows in the list.
// next_turn_ runs on, so turns stay unique.
void TreeSelection::forget() {
  SEL_free_list(graphics_.list);
  rows_.clear();
  rows_showing_.clear();
  verdicts_ = {};
}

void TreeSelection::route_qualify_highlight_selection() {
  // Taken before forget() empties rows_. Selecting in the same order gives new turns that rise the
  // same way, so the first row still decides in allows(). Each of these rows must still be in the
  // tree.
  const std::vector<NodeId> selected = in_selection_order();
  forget();
  for (const NodeId id : selected) on_selected(id);
}

std::vector<NodeId> TreeSelection::in_selection_order() const {
  std::vector<NodeId> ids;
  for (const auto& [id, row] : rows_) ids.push_back(id);
  // The map has no order of its own, so the turns supply it.
  std::ranges::sort(ids, {}, [this](NodeId id) { return rows_.at(id).turn; });
  return ids;
}

std::vector<NodeId> TreeSelection::in_label_order() const {
  std::vector<NodeId> ids = in_selection_order();
  // Being stable, the sort leaves rows with equal labels in the order of selection. Labels compare
  // character by character, so P10 comes before P2.
  std::ranges::stable_sort(ids, {},
                           [this](NodeId id) -> std::string_view { return tree_.node(id).label; });
  return ids;
}

// The first row that has a say decides.
bool TreeSelection::allows(RowCommand command) const {
  const auto& verdicts = verdicts_.at(static_cast<std::size_t>(command));
  // With no verdicts New is allowed as long as something is selected, and the other commands are
  // not.
  if (verdicts.empty()) return command == RowCommand::kNew && !rows_.empty();
  // Each row other than a plain category has a verdict on Rename, so more than one entry means
  // that several such rows are selected.
  if (command == RowCommand::kRename && verdicts.size() > 1) return false;
  // With an anchor selected before the Coordinate Systems category, Edit is allowed; in the
  // opposite order it is not.
  return verdicts.begin()->second;
}
