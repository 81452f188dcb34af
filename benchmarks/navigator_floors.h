// The floors of the cases on an open, expanded connection navigator: the rows that it shows built
// once, as the navigator's expansion built them before the timed steps, and then the least work
// on them and on the model that gives the same answer, through the host's own operations.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "floors.h"
#include "host/routing/electrical/configuration.h"
#include "host/ui/tree_list.h"

namespace bench {

// The connection navigator's rows of the work part, all expanded: one for the part, one for each
// device at the top of its electrical data and one for each device below those, with the texts
// of the display format's columns. The rows of the devices are kept where a floor finds them.
class ConnectionTree {
 public:
  enum class Keep { kRows, kNothing };

  explicit ConnectionTree(Keep keep);

  // The work part's rows in place of those that the tree has.
  void show_work_part();

  const KXS::TL_tree_list& tree() const { return tree_; }
  TreeItem row_of(Tag device) const { return rows_.at(device); }
  int column_titled(std::string_view title) const;
  // The texts of the device's properties in its row's cells, as the model now has them.
  void show_cells(Tag device) const;

 private:
  TreeItem add(TreeItem parent) const;
  void show_cells(TreeItem row, Tag device) const;
  void add_device(TreeItem parent, Tag device);

  Tag control_ = kNullTag;
  const KXS::TL_tree_list& tree_;
  RLIST_fmt_flds fields_;
  Keep keep_;
  std::unordered_map<Tag, TreeItem> rows_;
};

// The tree as a case opened and expanded it before its timed steps.
std::shared_ptr<ConnectionTree> expanded_tree(ConnectionTree::Keep keep);

// Picking the segments of all wires and deselecting them one by one: each segment in the
// persistent selection and its wires' rows selected, with their stock bodies and paths lit, then
// each taken away again.
Work wire_rows_picked_and_deselected(int wires);

// Select All, All But Selected and a click on the Name column: every row selected, each row's
// selection inverted, and the rows sorted by their names, the other way from the last time.
Work rows_selected_inverted_and_sorted(int wires);

// The work part switched to a plug and back: the rows of each part shown in place of the other's,
// those of the wires' part expanded as they were, with the texts of their columns.
Work work_part_switched_and_back(int wires);

}  // namespace bench
