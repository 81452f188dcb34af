// The selected rows of Qualify Part's tree: which commands they allow, and their highlight in the
// graphics window. Selecting or deselecting a row costs what that row shows, however many there
// are.
#pragma once

#include <array>
#include <map>

#include "host/system/tag_table.h"
#include "host/ui/selection.h"
#include "parts/qualify/tree/qualify_tree.h"

// Numbered as in the rows' menu.
enum class RowCommand { kNew, kEdit, kDelete, kAssignTerminals, kObjectCharx, kRename };
inline constexpr std::size_t kRowCommandCount = 6;

class TreeSelection {
 public:
  explicit TreeSelection(const QualifyTree& tree);

  // For the dialog's selection item. A pick selects the rows that show the object.
  GraphicsSelection& graphics() { return graphics_; }

  // The list tells of every change, the user's or the program's.
  void on_selected(NodeId id);
  void on_deselected(NodeId id);

  void route_qualify_deselect_all() const { tree_.list().deselect_all(); }
  // For rows that are about to be built anew.
  void forget();
  // Looks at the selected rows again, after a command that may have changed their objects.
  void route_qualify_highlight_selection();

  std::vector<NodeId> in_selection_order() const;
  std::vector<NodeId> in_label_order() const;
  bool allows(RowCommand command) const;

 private:
  using Turn = unsigned long;  // orders the rows by when they were selected

  struct Row {
    Turn turn = 0;
    Tags highlighted;
  };

  void route_qualify_selection_cb(const SelectionEvent& event) const;

  const QualifyTree& tree_;
  GraphicsSelection graphics_;
  Turn next_turn_ = 0;
  std::unordered_map<NodeId, Row> rows_;
  // By highlighted object, how many selected rows show it; a flat table, since a built-in path may
  // show many thousands.
  host::TagTable rows_showing_;
  // By command: what the rows that have a say about it say.
  std::array<std::map<Turn, bool>, kRowCommandCount> verdicts_;
};
